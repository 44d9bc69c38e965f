/*
 * Builds the dialog's text, its four-column list and its buttons, and records which row the user
 * picks. Rows come only through addRow, and the first row added becomes current, which enables the
 * restore button through currentItemChanged. The restore button and a double-click on a row both
 * go through choose(), which stores the row's index in chosen_ before accepting. Cancel rejects
 * and leaves chosen_ empty.
 */
#include "editor/widgets/restore_point_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace keycard {

RestorePointDialog::RestorePointDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("恢复备份"));
    resize(520, 320);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    layout->addWidget(text_);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("restoreList"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("版本"), tr("时间"), tr("大小"), tr("与现在不同的命令")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { choose(); });
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(tr("恢复"), QDialogButtonBox::AcceptRole);
    restore_->setEnabled(false);
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { choose(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &RestorePointDialog::reject);
    // The restore button is enabled only while some row is current; a null item converts to false.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { restore_->setEnabled(item); });
    layout->addWidget(buttons);
}

void RestorePointDialog::setText(const QString& text) { text_->setText(text); }

void RestorePointDialog::addRow(const QString& version, const QString& time, const QString& size,
                                const QString& differing) {
    auto* item = new QTreeWidgetItem(list_, {version, time, size, differing});
    // The size and differing-command columns hold numbers, so they are right-aligned.
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // Only the first row becomes current on its own; later rows leave the current row alone.
    if (list_->topLevelItemCount() == 1) list_->setCurrentItem(item);
}

void RestorePointDialog::choose() {
    QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr) return;
    // Rows are all top-level, so the index is the row's place in the order of addRow calls.
    chosen_ = list_->indexOfTopLevelItem(item);
    accept();
}

}  // namespace keycard
