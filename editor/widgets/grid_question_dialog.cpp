/*
 * A yes/no question that shows the style's question icon, the caller's text and two check boxes
 * whose starting states the caller gives. Yes accepts and No rejects. keepTips and resetPositions
 * read the boxes afterwards, whichever button was pressed.
 */
#include "editor/widgets/grid_question_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace keycard {

GridQuestionDialog::GridQuestionDialog(QWidget* parent, const QString& text, bool keepTips, bool resetPositions)
    : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* question = new QHBoxLayout;
    auto* icon = new QLabel(this);
    // The icon size comes from the style's message-box metric, so it matches the icon size of the
    // style's standard message boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    // Top alignment keeps the icon beside the first line when the text wraps.
    icon->setAlignment(Qt::AlignTop);
    question->addWidget(icon);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("labGridQuestion"));
    label->setWordWrap(true);
    // Stretch 1 gives the label all spare width next to the icon.
    question->addWidget(label, 1);
    layout->addLayout(question);
    keepTips_ = new QCheckBox(tr("保留说明"), this);
    keepTips_->setObjectName(QStringLiteral("chkKeepTips"));
    keepTips_->setChecked(keepTips);
    layout->addWidget(keepTips_);
    resetPositions_ = new QCheckBox(tr("先把所有按钮放回默认位置"), this);
    resetPositions_->setObjectName(QStringLiteral("chkGridResetPositions"));
    resetPositions_->setChecked(resetPositions);
    layout->addWidget(resetPositions_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    buttons->button(QDialogButtonBox::Yes)->setText(tr("是"));
    buttons->button(QDialogButtonBox::No)->setText(tr("否"));
    // The Yes and No buttons map to accepted and rejected, so exec reports Yes as Accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool GridQuestionDialog::keepTips() const { return keepTips_->isChecked(); }

bool GridQuestionDialog::resetPositions() const { return resetPositions_->isChecked(); }

}  // namespace keycard
