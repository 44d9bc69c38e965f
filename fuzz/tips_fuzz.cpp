// Tip fields: a field given a stored text and left alone reads back exactly that text; an edited field's
// text renders as what the field showed, and still does after a save and a re-load of the key file.
//
// Input: the stored tip text; its last six bytes, when it has them, also choose the edit: where it starts
// and ends, a colour, and whether it colours the range or replaces it with the text after the first "\n"
// (the stored text ends there, as a key file's line does).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/command_catalog.h"
#include "editor/command_editor.h"
#include "editor/tip_codes.h"
#include "editor/tip_input.h"
#include "fuzz/fuzz_support.h"
#include "keyfile/gbk_text.h"
#include "keyfile/hotkey_table.h"

namespace {

using namespace keycard;

constexpr int kTipCommand = 0;  // any command: a tip is a value like any other to the key file

// The byte offset of the character boundary at or before pos.
std::size_t CharBoundary(std::string_view text, std::size_t pos) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = at + GbkCharLength(text, at);
        if (next > pos) break;
        at = next;
    }
    return at;
}

// What the field shows as it writes it: a lead byte that ends the text alone is no character and has no colour.
TipContent Normalized(TipContent content) {
    content.colors.resize(content.text.size(), kWhite);
    const std::string& text = content.text;
    const std::size_t last = text.size() - 1;
    if (!text.empty() && GbkCharLength(text, CharBoundary(text, last)) == 1 && CharBoundary(text, last) == last &&
        static_cast<unsigned char>(text[last]) >= 0x81 && static_cast<unsigned char>(text[last]) <= 0xFE) {
        content.colors[last] = kWhite;
    }
    return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::uint8_t edit[6] = {0, 0, 0, 0, 0, 0};
    if (size >= 6) {
        for (int i = 0; i < 6; ++i) edit[i] = data[size - 6 + i];
        input.remove_suffix(6);
    }
    const std::size_t lineEnd = input.find_first_of("\r\n");
    const std::string coded(input.substr(0, lineEnd));
    const std::string_view typed = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);

    TipFieldState field;
    field.Give(coded);
    fuzz::Require(field.Read() == coded, "an unedited field reads back its stored text");
    const TipContent shown = field.content();
    fuzz::Require(RenderTip(ReadTip(shown)) == shown, "a read tip renders as it was shown");

    const std::size_t length = shown.text.size() + 1;
    std::size_t begin = CharBoundary(shown.text, edit[0] % length);
    std::size_t end = CharBoundary(shown.text, edit[1] % length);
    if (begin > end) std::swap(begin, end);
    const Rgb colour = (edit[5] & 1) ? kWhite : Rgb{edit[2], edit[3], edit[4]};
    TipContent edited = shown;
    if (edit[5] & 2) {
        edited = InsertIntoTip(shown, begin, end, AdmitTipText(typed), colour);
    } else {
        ColourRange(edited, begin, end, colour);
    }
    field.Edit(edited);
    edited = Normalized(edited);
    const std::string text = field.Read();
    fuzz::Require(RenderTip(text) == edited, "an edited field's text renders as the field showed it");

    // The editor takes no edit that outgrows the value; within it, the key file keeps what the field showed.
    const FieldInfo& tip = fieldInfo(Field::Tip);
    if (text.size() >= tip.capacity || text.find_first_of("\r\n") != std::string::npos) return 0;
    const std::string path = fuzz::ScratchDir() + "/customkeys.txt";
    fuzz::WriteBytes(path, "");
    HotkeyTable table(CommandCatalog());
    table[kTipCommand].value(Field::Tip) = text;
    table[kTipCommand].modified = true;
    fuzz::Require(!SaveHotkeyTable(table, path), "the key file is saved");
    const std::string reloaded = LoadHotkeyTable(path)[kTipCommand].value(Field::Tip);
    // A value that equals the default but for ASCII case is the default, and saved as such.
    const std::string& defaultTip = CommandCatalog()[kTipCommand].value(Field::Tip);
    if (reloaded != text) {
        fuzz::Require(reloaded == defaultTip && EqualIgnoringAsciiCase(text, defaultTip), "a saved tip re-loads as it was");
        return 0;
    }
    fuzz::Require(RenderTip(reloaded) == edited, "a saved tip shows after a re-load as it did before");
    return 0;
}
