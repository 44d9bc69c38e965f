#pragma once
// The question before a grid is laid out: what it will change, Yes and No, and two choices as check boxes.

#include <QDialog>

class QCheckBox;

namespace keycard {

class GridQuestionDialog : public QDialog {
    Q_OBJECT
public:
    GridQuestionDialog(QWidget* parent, const QString& text, bool keepTips, bool resetPositions);

    // 保留说明: the tips stay as they are.
    bool keepTips() const;
    // Every button goes back to its default position first.
    bool resetPositions() const;

private:
    QCheckBox* keepTips_;
    QCheckBox* resetPositions_;
};

}  // namespace keycard
