/*
 * Twelve HotkeyFields laid out in slot order, four to a row, starting on QWERASDFZXCV. keys()
 * reads them back as one character per slot, with a space for an empty field. accept first checks
 * that no field is empty, then lets ParseGridLayout judge the keys. It shows any problem in red
 * beneath the grid and closes only when both checks pass.
 */
#include "editor/widgets/grid_keys_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/grid_layout.h"
#include "editor/widgets/hotkey_field.h"

namespace keycard {

namespace {

// Indexed by slot, one character for each of the twelve fields.
constexpr char kStartKeys[] = "QWERASDFZXCV";
constexpr int kColumns = 4;

}  // namespace

GridKeysDialog::GridKeysDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("自定义网格热键"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("按命令卡的位置输入十二个不同的键（字母或数字）："), this));
    auto* grid = new QGridLayout;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        fields_[slot] = new HotkeyField(this);
        fields_[slot]->setObjectName(QStringLiteral("gridKey%1").arg(slot));
        fields_[slot]->setKey(kStartKeys[slot]);
        fields_[slot]->setFixedWidth(41);
        // Slot 5 lands at row 1, column 1, where its start key 'S' sits.
        grid->addWidget(fields_[slot], slot / kColumns, slot % kColumns);
    }
    layout->addLayout(grid);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("gridProblem"));
    problem_->setStyleSheet(QStringLiteral("color: red"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &GridKeysDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GridKeysDialog::reject);
    layout->addWidget(buttons);
}

QString GridKeysDialog::keys() const {
    QString text;
    // Key 0 means an empty field. It becomes a space so the string keeps one character per slot.
    for (const HotkeyField* field : fields_) text += field->key() == 0 ? QChar(' ') : QChar(field->key());
    return text;
}

QString GridKeysDialog::problem() const { return problem_->text(); }

void GridKeysDialog::accept() {
    std::string reason;
    // Empty fields are caught first so they get their own message instead of the parser's.
    if (keys().contains(QChar(' '))) {
        problem_->setText(tr("每个位置都需要一个键"));
    } else if (!ParseGridLayout(keys().toStdString(), reason)) {
        // Letters and digits are all the fields take, so a repeat is the one reason left.
        const QString text = keys();
        QChar repeated;
        // Picks the first character that occurs again later: for "QWERQ…" it is Q. The loop stops
        // as soon as one is found.
        for (int i = 0; i < text.size() && repeated.isNull(); ++i) {
            if (text.indexOf(text[i], i + 1) >= 0) repeated = text[i];
        }
        problem_->setText(tr("键 %1 用在了两个位置，每个位置要用不同的键").arg(repeated));
    } else {
        QDialog::accept();
    }
}

}  // namespace keycard
