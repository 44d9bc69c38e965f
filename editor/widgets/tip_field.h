#pragma once
// A tip field: a one-line rich-text edit, white on black, showing a tip's plain text (in its key file's
// encoding) in its colours and giving back what it shows in the same form, bytes that are no character
// of the encoding included.

#include <QTextEdit>
#include <functional>
#include <vector>

#include "editor/tip_codes.h"

namespace keycard {

class TipEdit : public QTextEdit {
    Q_OBJECT
public:
    // Read-only until told otherwise.
    explicit TipEdit(QWidget* parent = nullptr);

    // The encoding of the contents set and given back from now on; GBK until told otherwise.
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }

    // Shows the plain text with its colours, the caret at the start and white for newly typed
    // text; clears the undo history.
    void setContent(const TipContent& content);
    // What the field shows: exactly the content last set until the user edits it; a typed
    // character the encoding lacks becomes "?".
    TipContent content() const;
    // The content the selection would have once given the colour; the content itself without a selection.
    TipContent colouredContent(Rgb colour) const;

    // Typing and pasting take only what leaves a content this accepts (the room of the field's value);
    // kTipMaxCharacters characters at most in any case. An undo or redo that would leave a content it refuses
    // (the room shrank since, as another level of the list grew) is not made.
    void setRoom(std::function<bool(const TipContent&)> fits);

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
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // What of the typed or pasted text the field takes in place of its selection: the characters
    // AdmitTipText takes, as far as the character limit and the room leave space for them.
    QString Admitted(const QString& typed) const;
    // The content, and the byte offset in it of every cursor position of the document.
    TipContent ContentWithOffsets(std::vector<std::size_t>& offsets) const;
    // Undoes (back) or redoes one step of the field's history when what it brings back fits the room.
    void StepHistory(bool back);

    TextEncoding encoding_ = TextEncoding::Gbk;
    bool showing_ = false;
    std::function<bool(const TipContent&)> fits_ = [](const TipContent&) { return true; };
};

}  // namespace keycard
