/*
 * Maps a tip's bytes and per-byte colours into a QTextDocument and back. setContent decodes
 * character by character, inserting runs of equal format and standing undisplayable bytes as
 * U+FFFD that keep their originals. ContentWithOffsets walks blocks and fragments, re-encoding
 * each character and recording the byte offset of every cursor position. colouredContent and
 * Admitted use that map to turn a selection into a byte range for ColourRange and
 * FittingInsertion. Typing, input-method commits, pastes and drops pass through Admitted, and undo
 * and redo from keys or the menu through StepHistory, so each of them is held to the room fits_.
 */
#include "editor/widgets/tip_field.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <vector>

#include "editor/tip_input.h"
#include "keyfile/text_encoding.h"

namespace keycard {

namespace {

// A decoded U+FFFD is itself treated as unshowable in setContent, so a real one in the stored
// bytes also becomes a placeholder carrying those bytes.
constexpr QChar kReplacementCharacter(0xFFFD);
// A character the field can't show stands as U+FFFD carrying its bytes, so they survive edits.
constexpr int kOriginalBytes = QTextFormat::UserProperty;

// A fixed 22-pixel height with an 11-pixel font and a 2-pixel margin leaves room for one line
// only.
constexpr int kHeight = 22;
constexpr int kFontPixels = 11;
constexpr int kDocumentMargin = 2;

// White is stored as no foreground at all, so the palette's white text shows it and ColourOf reads
// the absence back as white.
QTextCharFormat FormatOf(Rgb colour) {
    QTextCharFormat format;
    if (colour != kWhite) format.setForeground(QColor(colour.r, colour.g, colour.b));
    return format;
}

// Changes only the foreground of an existing format, keeping its other properties such as
// kOriginalBytes.
void SetColour(QTextCharFormat& format, Rgb colour) {
    if (colour == kWhite) {
        format.clearForeground();
    } else {
        format.setForeground(QColor(colour.r, colour.g, colour.b));
    }
}

Rgb ColourOf(const QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) return kWhite;
    const QColor c = format.foreground().color();
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

// The bytes in encoding of one shown character.
std::string BytesOf(const QString& character, const QTextCharFormat& format, TextEncoding encoding) {
    // Only a placeholder that carries its bytes returns them; a U+FFFD typed or pasted without the
    // property is converted like any other character.
    if (character == kReplacementCharacter && format.hasProperty(kOriginalBytes)) {
        return format.property(kOriginalBytes).toByteArray().toStdString();
    }
    // A character the encoding can't represent is stored as "?".
    return FromUtf8(character.toUtf8().toStdString(), encoding).value_or("?");
}

int CharacterLength(const QString& text, int i) {
    // A surrogate pair counts as one character of two QChars; a lone surrogate counts as one.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

TipEdit::TipEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFixedHeight(kHeight);
    document()->setDocumentMargin(kDocumentMargin);

    QFont tipFont(QStringLiteral("Sans Serif"));
    tipFont.setStyleHint(QFont::SansSerif);
    tipFont.setPixelSize(kFontPixels);
    setFont(tipFont);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);

    setReadOnly(true);
    // showing_ keeps setContent's own insertions from reporting an edit.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!showing_) emit edited();
    });
}

void TipEdit::setContent(const TipContent& content) {
    showing_ = true;
    // Switching undo off during the fill keeps the inserted text from becoming an undoable step
    // and empties the history.
    document()->setUndoRedoEnabled(false);
    clear();
    QTextCursor cursor(document());
    QString run;
    QTextCharFormat runFormat;
    const std::string& text = content.text;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = CharLength(text, pos, encoding_);
        const std::string_view bytes = std::string_view(text).substr(pos, n);
        // Colours are per byte: a character takes its first byte's colour, and bytes past the end
        // of colors are white.
        QTextCharFormat format = FormatOf(pos < content.colors.size() ? content.colors[pos] : kWhite);
        QString character = QString::fromStdString(ToUtf8(bytes, encoding_));
        // Anything that decodes to more than one QChar, to U+FFFD, or to a non-printable character
        // such as a control byte becomes a placeholder.
        if (character.size() != 1 || character[0] == kReplacementCharacter || !character[0].isPrint()) {
            character = kReplacementCharacter;
            format.setProperty(kOriginalBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        }
        // A run is flushed at each change of format; placeholders with different bytes have
        // different formats and so land in separate fragments.
        if (format != runFormat) {
            cursor.insertText(run, runFormat);
            run.clear();
            runFormat = format;
        }
        run += character;
        pos += n;
    }
    cursor.insertText(run, runFormat);
    document()->setUndoRedoEnabled(true);

    // The caret moves to the start, and the char format is reset so the next typed text is white
    // and carries no bytes.
    QTextCursor start(document());
    setTextCursor(start);
    setCurrentCharFormat(QTextCharFormat());
    showing_ = false;
}

TipContent TipEdit::content() const {
    std::vector<std::size_t> offsets;
    return ContentWithOffsets(offsets);
}

TipContent TipEdit::ContentWithOffsets(std::vector<std::size_t>& offsets) const {
    TipContent content;
    // offsets gets one entry per document cursor position plus one for the end, so a cursor
    // position indexes it directly.
    offsets.clear();
    // A lead byte kept from a stored tip that ended inside a character would take the first byte of any text
    // after it as its second: once text follows it, it is stored as '?', as a conversion stores such a byte.
    std::size_t loneLead = std::string::npos;
    auto settleLoneLead = [&] {
        if (loneLead != std::string::npos) content.text[loneLead] = '?';
        loneLead = std::string::npos;
    };
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Each block boundary becomes a white '\n' byte; its entry stands for the cursor position
        // just before the separator.
        if (block != document()->begin()) {
            settleLoneLead();
            offsets.push_back(content.text.size());
            content.text += '\n';
            content.colors.push_back(kWhite);
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const Rgb colour = ColourOf(format);
            const QString text = fragment.text();
            for (int i = 0; i < text.size();) {
                const int length = CharacterLength(text, i);
                // Both QChars of a surrogate pair map to the byte offset where the character
                // starts.
                offsets.insert(offsets.end(), static_cast<std::size_t>(length), content.text.size());
                const std::string bytes = BytesOf(text.mid(i, length), format, encoding_);
                // A character that encodes to no bytes adds nothing and leaves a pending lone lead
                // as it is.
                if (!bytes.empty()) settleLoneLead();
                // For example, a placeholder holding the single GBK lead byte 0x81 followed by a
                // typed "A" stores "?A", not 0x81 0x41.
                if (encoding_ == TextEncoding::Gbk && IsLoneLeadByte(bytes)) loneLead = content.text.size();
                content.text += bytes;
                content.colors.insert(content.colors.end(), bytes.size(), colour);
                i += length;
            }
        }
    }
    // The closing entry is the end of the text, so a selection reaching the document's end still
    // has an offset.
    offsets.push_back(content.text.size());
    return content;
}

TipContent TipEdit::colouredContent(Rgb colour) const {
    std::vector<std::size_t> offsets;
    TipContent content = ContentWithOffsets(offsets);
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        // Both selection ends turn into byte offsets through the map before the colour is applied
        // to the copy.
        ColourRange(content, offsets[static_cast<std::size_t>(selection.selectionStart())],
                    offsets[static_cast<std::size_t>(selection.selectionEnd())], colour, encoding_);
    }
    return content;
}

void TipEdit::setRoom(std::function<bool(const TipContent&)> fits) { fits_ = std::move(fits); }

void TipEdit::applyColour(Rgb colour) {
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection()) {
        QTextCharFormat format = currentCharFormat();
        // Dropping kOriginalBytes keeps typed text from being taken as a placeholder's stored
        // bytes.
        format.clearProperty(kOriginalBytes);
        SetColour(format, colour);
        setCurrentCharFormat(format);
        return;
    }
    // Each fragment keeps the rest of its format (the bytes a replacement character stands for).
    struct Change {
        int begin, end;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    const int begin = selection.selectionStart();
    const int end = selection.selectionEnd();
    // Changes are collected first and applied afterwards, because setting formats while the
    // fragments are being walked would split or merge them under the iterator.
    for (QTextBlock block = document()->findBlock(begin); block.isValid() && block.position() < end; block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Each fragment is clipped to the selection, so a fragment only partly selected is
            // recoloured only in the selected part.
            const int from = std::max(begin, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to) continue;
            QTextCharFormat format = fragment.charFormat();
            SetColour(format, colour);
            changes.push_back({from, to, format});
        }
    }
    QTextCursor cursor(document());
    // The edit block makes the whole recolouring one undo step.
    cursor.beginEditBlock();
    for (const Change& change : changes) {
        cursor.setPosition(change.begin);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
}

QString TipEdit::Admitted(const QString& typed) const {
    const std::string admitted = AdmitTipText(typed.toUtf8().toStdString(), encoding_);
    // Nothing admitted needs no room check.
    if (admitted.empty()) return {};
    std::vector<std::size_t> offsets;
    const TipContent content = ContentWithOffsets(offsets);
    const QTextCursor cursor = textCursor();
    // FittingInsertion gives how many bytes of the admitted text fit in place of the selection's
    // byte range, typed in the colour at the caret.
    const std::size_t taken = FittingInsertion(content, offsets[static_cast<std::size_t>(cursor.selectionStart())],
                                               offsets[static_cast<std::size_t>(cursor.selectionEnd())], admitted,
                                               ColourOf(cursor.charFormat()), fits_, encoding_);
    // The admitted bytes are cut at that count and turned back into Qt text for insertion.
    return QString::fromStdString(ToUtf8(std::string_view(admitted).substr(0, taken), encoding_));
}

void TipEdit::StepHistory(bool back) {
    QTextDocument* doc = document();
    // A read-only field, or a history with no step in that direction, does nothing.
    if (isReadOnly() || !(back ? doc->isUndoAvailable() : doc->isRedoAvailable())) return;
    back ? undo() : redo();
    // The room is judged on the content after the step.
    if (fits_(content())) return;
    // The opposite step puts the text and both histories back as they were.
    back ? redo() : undo();
    QApplication::beep();
}

void TipEdit::keyPressEvent(QKeyEvent* e) {
    // Enter is ignored, so it passes to the parent widget and no second line is made.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        StepHistory(e->matches(QKeySequence::Undo));
        e->accept();
        return;
    }
    const QString typed = e->text();
    // Keys that type nothing (a control character such as Backspace's) edit as usual; anything
    // else is filtered whole, so an emoji's surrogate pair is judged as the one character it is.
    const bool typesText =
        std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; });
    if (isReadOnly() || !typesText) return QTextEdit::keyPressEvent(e);
    const QString admitted = Admitted(typed);
    // Text that passes whole keeps the original event, so QTextEdit handles it unchanged.
    if (admitted == typed) return QTextEdit::keyPressEvent(e);
    if (!admitted.isEmpty()) {
        // A shortened text is replayed as a synthetic key event with the same key, modifiers,
        // repeat flag and count.
        QKeyEvent filtered(e->type(), e->key(), e->modifiers(), admitted, e->isAutoRepeat(), e->count());
        QTextEdit::keyPressEvent(&filtered);
    }
    // Accepted even when nothing was admitted, so the event neither inserts nor propagates.
    e->accept();
}

void TipEdit::inputMethodEvent(QInputMethodEvent* e) {
    const QString committed = e->commitString();
    // A read-only field passes commits on unfiltered.
    const QString admitted = isReadOnly() ? committed : Admitted(committed);
    if (admitted == committed) return QTextEdit::inputMethodEvent(e);
    // The rebuilt event keeps the preedit text and attributes; only the committed string is
    // replaced.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(admitted, e->replacementStart(), e->replacementLength());
    QTextEdit::inputMethodEvent(&filtered);
}

void TipEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    const QString admitted = Admitted(source->text());
    // A paste that nothing of fits inserts nothing.
    if (admitted.isEmpty()) return;
    QMimeData filtered;
    filtered.setText(admitted);
    QTextEdit::insertFromMimeData(&filtered);
}

void TipEdit::contextMenuEvent(QContextMenuEvent* e) {
    // The unique_ptr deletes the menu once exec returns.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    // The menu's own undo and redo would skip the room.
    for (QAction* action : menu->actions()) {
        const bool back = action->objectName() == QStringLiteral("edit-undo");
        if (!back && action->objectName() != QStringLiteral("edit-redo")) continue;
        // Disconnecting removes the menu's built-in undo or redo, so only StepHistory runs when
        // the action is triggered.
        action->disconnect();
        connect(action, &QAction::triggered, this, [this, back] { StepHistory(back); });
    }
    menu->exec(e->globalPos());
}

}  // namespace keycard
