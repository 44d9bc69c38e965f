/*
 * Runs the search field above the unit tree. The constructor places the field and filters its
 * events: the first focus starts building the name search on a worker thread, and Esc empties the
 * field. TreeItems returns either the whole tree or the nodes a search finds, waiting for the
 * build if needed. It keeps those hits in hits_, so ButtonOf answers only for the most recent
 * TreeItems call.
 */
#include "app/unit_search.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <exception>

#include "editor/pinyin.h"

namespace keycard {

namespace {

// Right of the two sort buttons, as wide as the rest of the tree.
constexpr int kLeft = 222;
constexpr int kRight = 347;
constexpr int kHeight = 19;

// Without ICU's rules the names are still found as written.
std::shared_ptr<const NodeSearch> ReadNames() {
    // If building the pinyin reader throws, the search is made without one and matches names only
    // as written.
    try {
        const PinyinReader reader;
        return std::make_shared<const NodeSearch>(&reader);
    } catch (const std::exception&) {
        return std::make_shared<const NodeSearch>(nullptr);
    }
}

}  // namespace

UnitSearch::UnitSearch(QWidget* clientArea) : QObject(clientArea), field_(new QLineEdit(clientArea)) {
    field_->setObjectName(QStringLiteral("edSearch"));
    // The field is 347 - 222 = 125 px wide and 19 px high, at the top of the client area.
    field_->setGeometry(kLeft, 0, kRight - kLeft, kHeight);
    field_->setPlaceholderText(tr("搜索 (Ctrl+F)"));
    field_->setToolTip(tr("按英文名、中文名、拼音或拼音首字母查找单位，也可查找按钮的名称"));
    field_->setClearButtonEnabled(true);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, &UnitSearch::edited);
    connect(field_, &QLineEdit::returnPressed, this, &UnitSearch::accepted);
}

UnitSearch::~UnitSearch() = default;

void UnitSearch::Prepare() {
    // The future is shared so that each later TreeItems can call get on it again.
    if (!search_.valid()) search_ = std::async(std::launch::async, ReadNames).share();
}

void UnitSearch::Focus() {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void UnitSearch::StandBefore(QWidget* widget) {
    QWidget::setTabOrder(widget->previousInFocusChain(), field_);
    QWidget::setTabOrder(field_, widget);
}

bool UnitSearch::eventFilter(QObject* watched, QEvent* event) {
    // Starting at focus gives the build time to finish before the first keystroke is searched.
    if (watched == field_ && event->type() == QEvent::FocusIn) Prepare();
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        field_->clear();
        emit escaped();
        // Returning true consumes Esc, so no other handler also reacts to it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

std::vector<UnitTreeItem> UnitSearch::TreeItems(int sortMode, Language language) {
    hits_.clear();
    const std::string text = field_->text().toStdString();
    // With the field empty, hits_ stays cleared, so ButtonOf returns -1 for every node.
    if (text.empty()) return BuildUnitTree(sortMode, language);
    Prepare();
    // get blocks until the worker has finished building the search.
    hits_ = search_.get()->Find(text, SearchOrder(sortMode));
    std::vector<UnitTreeItem> items;
    for (const SearchHit& hit : hits_) items.push_back({HitCaption(hit, language), hit.node, -1});
    return items;
}

int UnitSearch::ButtonOf(int node) const {
    for (const SearchHit& hit : hits_) {
        // If one node were found more than once, its first hit's button is returned.
        if (hit.node == node) return hit.command;
    }
    return -1;
}

}  // namespace keycard
