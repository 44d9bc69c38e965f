#pragma once
// The editor column of the selected command as data: its hot keys, its tips and which rows
// are shown. The window's handlers forward to it and mirror it in the widgets; it holds
// every rule of showing a command, the automatic tips, the reset and the write-back.

#include <array>
#include <cstddef>
#include <string>

#include "catalog/command_record.h"
#include "editor/column_layout.h"
#include "editor/tip_codes.h"

namespace keycard {

// The five hot-key edits the user can reach; the value is the edit's Tag. The second and
// third keys of the un-hot-key and research lists are never shown and always hold no key.
enum class HotKeyField : int { etHotKey, etHotKey1, etHotKey2, etUnHotKey, etResearchHotKey };
constexpr std::size_t kHotKeyFieldCount = 5;

enum class TipField : int { etTip, etTip1, etTip2, etUnTip, etResearchTip, etReviveTip, etAwakenTip };
constexpr std::size_t kTipFieldCount = 7;

ColumnControl ControlOf(HotKeyField field);
ColumnControl ControlOf(TipField field);

// A tip field's content plus the coded text it was last given, so that a field whose content
// is unchanged reads back exactly that text, malformed codes and all.
class TipFieldState {
public:
    void Give(std::string coded, TextEncoding encoding = TextEncoding::Gbk);
    void Edit(TipContent content);

    const TipContent& content() const { return content_; }
    std::string Read() const { return ReadAs(content_); }
    // What Read would give with the field holding content.
    std::string ReadAs(const TipContent& content) const;

private:
    TextEncoding encoding_ = TextEncoding::Gbk;
    std::string given_;
    TipContent givenContent_;
    TipContent content_;
};

class CommandEditor {
public:
    // The encoding of the key file whose values the column shows and writes; GBK until told otherwise.
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding encoding() const { return encoding_; }

    // Fills the column from a record: the rows it has, each hot-key edit with the key of its
    // piece, each tip field with its text; rows it lacks are hidden, without key or text.
    void Show(const CommandRecord& record);

    // Leaving hot-key edit `field` with automatic tips on: when its key differs from the key the
    // tips it drives were last made for, makes those tips anew from what they show (editor/auto_tip.h). Returns
    // whether btSave is to be enabled: the key differs from the stored list's piece of this edit.
    // With automatic tips off the tips stay and count as made for the key; returns false.
    bool LeaveHotKeyField(HotKeyField field, bool autoTip, const CommandRecord& stored);

    // Writes the column into the record it shows: runs the leave step of every visible hot-key
    // edit, then copies each of the eight values that differs (a-z case ignored), cut to its
    // field's capacity (a tip list by cutting its longest levels, never dropping one), and marks
    // the record modified; a value whose edits hold what they were last filled with or committed
    // is left as stored. Returns whether btSave is to be enabled.
    // Call only while a command is shown.
    bool Commit(CommandRecord& record, bool autoTip);

    // Puts the defaults into the record (marked modified, so btSave is to be enabled) and into
    // the keys and tips of the column; the rows shown stay as they are.
    void ResetToDefaults(CommandRecord& record, const CommandRecord& defaults);

    // What the user does in the widgets; a colour given to a tip arrives as an edit of its content.
    void SetKey(HotKeyField field, int vk);
    void EditTip(TipField field, TipContent content);

    // Whether the value tip `field` feeds, with the field holding content, stays within its field's
    // capacity: the levels of the tip list share one room, joined and with their codes.
    bool TipFits(TipField field, const TipContent& content) const;

    int key(HotKeyField field) const { return hotKeys_[Index(field)].key; }
    const TipContent& tip(TipField field) const { return tips_[Index(field)].content(); }
    std::string readTip(TipField field) const { return tips_[Index(field)].Read(); }
    bool visible(HotKeyField field) const { return layout_[ControlOf(field)].visible; }
    bool visible(TipField field) const { return layout_[ControlOf(field)].visible; }
    // Visibility and top of every row control, as Show laid them out.
    const ColumnLayout& layout() const { return layout_; }

private:
    struct HotKeyState {
        int key = 0;
        char tipsMadeFor = 0;  // stored character of the key the driven tips were made for
    };

    static std::size_t Index(HotKeyField f) { return static_cast<std::size_t>(f); }
    static std::size_t Index(TipField f) { return static_cast<std::size_t>(f); }

    void RebuildTips(HotKeyField field);
    void GiveAutoTip(TipField field, int vk);

    // Whether every edit feeding value still holds what the column was last filled with.
    bool Untouched(Field value) const;

    TextEncoding encoding_ = TextEncoding::Gbk;
    ColumnLayout layout_;
    std::array<HotKeyState, kHotKeyFieldCount> hotKeys_{};
    std::array<TipFieldState, kTipFieldCount> tips_{};
    // What the record holds as far as the edits show it: what Show or ResetToDefaults put into them,
    // renewed by every Commit. A value whose edits still hold it is left as stored, so what the column
    // cannot show (a fourth level, an empty middle level, a key of several letters) survives.
    std::array<int, kHotKeyFieldCount> filledKeys_{};
    std::array<std::string, kTipFieldCount> filledTips_{};
};

}  // namespace keycard
