#pragma once
// A tip field: a one-line rich-text edit, white on black, showing a coded tip as its plain text in
// its colours and reading the content back as coded GBK text.

#include <QTextEdit>
#include <string>

#include "editor/tip_codes.h"

namespace keycard {

class TipEdit : public QTextEdit {
    Q_OBJECT
public:
    // Characters the user can type or paste; text set by the program is shown whole.
    static constexpr int kMaxLength = 64;

    // Read-only until told otherwise.
    explicit TipEdit(QWidget* parent = nullptr);

    // Shows the coded tip's plain text with its colours, the caret at the start and white for
    // newly typed text; clears the undo history.
    void setCodedText(const std::string& gbkCoded);
    // While the content is what the last setCodedText showed: exactly that text, byte for byte, so
    // that codes the field can't show (an unclosed run, a stray bar) survive. Otherwise the content
    // re-coded; a character GBK lacks becomes "?".
    std::string codedText() const;

    // The same in the form of the editor core: plain GBK text with one colour per byte.
    void setContent(const TipContent& content);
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
    void Show(const TipContent& content);
    // What of the typed or pasted text the field takes: no separator or code characters, nothing
    // GBK can't hold, no line breaks, and no more than the length limit leaves room for.
    QString Admitted(const QString& typed) const;

    std::string given_;
    TipContent shown_;
    bool showing_ = false;
};

}  // namespace keycard
