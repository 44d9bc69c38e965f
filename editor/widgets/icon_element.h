#pragma once
// A command button's 64 x 64 picture on the card: it carries its slot number and a hint that can be
// switched off, and reports clicks and double clicks of the left mouse button.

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

signals:
    // A left button pressed and released over the element; the second press of a double click
    // gives doubleClicked instead.
    void clicked(keycard::IconElement* element);
    void doubleClicked(keycard::IconElement* element);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int tag_ = 0;
    bool hintShown_ = true;
    bool pressed_ = false;
};

}  // namespace keycard
