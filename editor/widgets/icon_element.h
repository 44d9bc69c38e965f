#pragma once
// A command button's 64 x 64 picture on the card: it carries its slot number and a hint that can be
// switched off, reports clicks and double clicks of the left mouse button, the start of a drag and a
// request for its context menu, and marks how many more buttons stand in its slot.

#include <QLabel>

namespace keycard {

class IconElement : public QLabel {
    Q_OBJECT
public:
    static constexpr int kSize = 64;

    explicit IconElement(QWidget* parent = nullptr);

    // The card slot the element stands at.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The hint is the tool tip; while hint display is off it isn't shown.
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    bool hintShown() const { return hintShown_; }
    void setHintShown(bool shown) { hintShown_ = shown; }

    // The other buttons standing in the same slot, shown as a red "+N" in the bottom left corner while above zero.
    int hiddenCount() const { return hiddenCount_; }
    void setHiddenCount(int count);

signals:
    // A left button pressed and released over the element; the second press of a double click
    // gives doubleClicked instead.
    void clicked(keycard::IconElement* element);
    void doubleClicked(keycard::IconElement* element);
    // The left button moved far enough while held to start dragging the button.
    void dragStarted(keycard::IconElement* element);
    void contextMenuRequested(keycard::IconElement* element, const QPoint& globalPosition);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int tag_ = 0;
    bool hintShown_ = true;
    bool pressed_ = false;
    QPoint pressPosition_;
    int hiddenCount_ = 0;
};

}  // namespace keycard
