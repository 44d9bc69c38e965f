#pragma once
// A tip field: a one-line rich-text edit, white on black, showing a tip's plain GBK text in its
// colours and giving back what it shows in the same form, bytes that are no GBK character included.

#include <QTextEdit>

#include "editor/tip_codes.h"

namespace keycard {

class TipEdit : public QTextEdit {
    Q_OBJECT
public:
    // Characters the user can type or paste; text set by the program is shown whole.
    static constexpr int kMaxLength = 64;

    // Read-only until told otherwise.
    explicit TipEdit(QWidget* parent = nullptr);

    // Shows the plain GBK text with its colours, the caret at the start and white for newly typed
    // text; clears the undo history.
    void setContent(const TipContent& content);
    // What the field shows: exactly the content last set until the user edits it; a typed
    // character GBK lacks becomes "?".
    TipContent content() const;

    // Gives the selected text the colour (white makes it plain), also while read-only; without a
    // selection, the colour of the text typed next.
    void applyColour(Rgb colour);

signals:
    // The user changed the text or its colours.
    void edited();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What of the typed or pasted text the field takes: no separator or code characters, nothing
    // GBK can't hold, no line breaks, and no more than the length limit leaves room for.
    QString Admitted(const QString& typed) const;

    bool showing_ = false;
};

}  // namespace keycard
