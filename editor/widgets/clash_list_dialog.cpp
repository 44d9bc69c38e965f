/*
 * A dialog that lists clashes as rows of a flat tree widget. The caller fills it with addRow and
 * setSummary. A double-click stores the row's index and accepts the dialog, and chosenRow then
 * returns that index. Close rejects the dialog and leaves chosenRow empty.
 */
#include "editor/widgets/clash_list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace keycard {

ClashListDialog::ClashListDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("全部冲突检查"));
    resize(640, 360);
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("clashList"));
    // Rows never have children, so no expand decoration is needed.
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("命令卡"), tr("按钮"), tr("与按钮")});
    list_->setIconSize(QSize(24, 24));
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A double-click is the only path that sets chosen_ and accepts.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
    layout->addWidget(list_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("clashSummary"));
    layout->addWidget(summary_);
    layout->addWidget(new QLabel(tr("双击一行转到那张命令卡。"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &ClashListDialog::reject);
    layout->addWidget(buttons);
}

void ClashListDialog::addRow(const QString& card, const QPixmap& higherPicture, const QString& higher,
                             const QPixmap& lowerPicture, const QString& lower) {
    // Giving list_ as parent appends the row as a top-level item, so rows keep the order of the
    // addRow calls. The icons go on the two button columns.
    auto* item = new QTreeWidgetItem(list_, {card, higher, lower});
    item->setIcon(1, QIcon(higherPicture));
    item->setIcon(2, QIcon(lowerPicture));
}

void ClashListDialog::setSummary(const QString& summary) { summary_->setText(summary); }

void ClashListDialog::choose(QTreeWidgetItem* item) {
    // Every row is top-level, so this index is the row's position in addRow order.
    chosen_ = list_->indexOfTopLevelItem(item);
    accept();
}

}  // namespace keycard
