/*
 * Holds the state of the editor column's hot-key and tip edits for one command and writes it back
 * to the record. Show fills the edits from LayOutColumn and remembers what it filled, and SetKey
 * and EditTip change them. Commit first runs the leave step of each visible hot-key edit, which
 * can rebuild automatic tips. It then rewrites, fitted to capacity, only the values whose edits
 * moved away from what was filled, and makes the current edits the new filled state.
 * ResetToDefaults puts both the record and the edits back to a defaults record.
 */
#include "editor/command_editor.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "editor/auto_tip.h"
#include "editor/hotkeys.h"
#include "keyfile/gbk_text.h"
#include "keyfile/value_lists.h"

namespace keycard {

namespace {

// The list each hot-key edit feeds and which of its pieces ("A,B,C") holds the edit's key.
struct KeyListSlot {
    Field list;
    std::size_t piece;
};
// Indexed by HotKeyField. LeaveHotKeyField reads the stored piece named here to tell whether the
// edit's key differs from the record.
constexpr std::array<KeyListSlot, kHotKeyFieldCount> kKeyListSlots{{
    {Field::Hotkey, 0},
    {Field::Hotkey, 1},
    {Field::Hotkey, 2},
    {Field::UnHotkey, 0},
    {Field::ResearchHotkey, 0},
}};

constexpr std::array<ColumnControl, kHotKeyFieldCount> kHotKeyControls{
    ColumnControl::etHotKey, ColumnControl::etHotKey1, ColumnControl::etHotKey2,
    ColumnControl::etUnHotKey, ColumnControl::etResearchHotKey,
};

constexpr std::array<ColumnControl, kTipFieldCount> kTipControls{
    ColumnControl::etTip, ColumnControl::etTip1, ColumnControl::etTip2, ColumnControl::etUnTip,
    ColumnControl::etResearchTip, ColumnControl::etReviveTip, ColumnControl::etAwakenTip,
};

// The edits each of the eight values is read from.
struct ValueSources {
    Field value;
    std::initializer_list<HotKeyField> keys;
    std::initializer_list<TipField> tips;
};
// Indexed by Field and read by Untouched. A value counts as touched when any edit listed for it
// holds something other than what Show, Commit or ResetToDefaults last filled in.
const std::array<ValueSources, kFieldCount> kValueSources{{
    {Field::Hotkey, {HotKeyField::etHotKey, HotKeyField::etHotKey1, HotKeyField::etHotKey2}, {}},
    {Field::Tip, {}, {TipField::etTip, TipField::etTip1, TipField::etTip2}},
    {Field::UnHotkey, {HotKeyField::etUnHotKey}, {}},
    {Field::UnTip, {}, {TipField::etUnTip}},
    {Field::ResearchHotkey, {HotKeyField::etResearchHotKey}, {}},
    {Field::ResearchTip, {}, {TipField::etResearchTip}},
    {Field::ReviveTip, {}, {TipField::etReviveTip}},
    {Field::AwakenTip, {}, {TipField::etAwakenTip}},
}};

// The value each tip field feeds, indexed by TipField.
constexpr std::array<Field, kTipFieldCount> kTipValues{
    Field::Tip, Field::Tip, Field::Tip, Field::UnTip, Field::ResearchTip, Field::ReviveTip, Field::AwakenTip,
};

// The first level is always kept and empty later levels are skipped, so {"a", "", "c"} joins to
// "a,c".
std::string JoinLevels(const std::array<std::string, 3>& levels) {
    std::string tip = levels[0];
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (!levels[i].empty()) tip += "," + levels[i];
    }
    return tip;
}

// Cutting the joined list would drop its last levels whole; cutting the longest level keeps every one.
std::string FitLevels(std::array<std::string, 3> levels, std::size_t capacity, TextEncoding encoding) {
    // A limit one below capacity keeps the result strictly shorter than the field, the same test
    // TipFits uses. Each pass shortens the first of the longest levels and joins again until the
    // list fits.
    const std::size_t limit = capacity - 1;
    for (std::string tip = JoinLevels(levels); tip.size() > limit; tip = JoinLevels(levels)) {
        const auto shorter = [](const std::string& a, const std::string& b) { return a.size() < b.size(); };
        std::string& longest = *std::max_element(levels.begin(), levels.end(), shorter);
        longest = FitTipToCapacity(longest, longest.size(), encoding);
    }
    return JoinLevels(levels);
}

// Every value except Tip is fed by exactly one tip edit, found as the first TipField that
// kTipValues maps to it.
std::string TextOfValue(Field value, const std::array<std::string, kTipFieldCount>& tips) {
    if (value == Field::Tip) return JoinLevels({tips[0], tips[1], tips[2]});
    const auto field = std::find(kTipValues.begin(), kTipValues.end(), value);
    return tips[static_cast<std::size_t>(field - kTipValues.begin())];
}

}  // namespace

ColumnControl ControlOf(HotKeyField field) { return kHotKeyControls[static_cast<std::size_t>(field)]; }
ColumnControl ControlOf(TipField field) { return kTipControls[static_cast<std::size_t>(field)]; }

void TipFieldState::Give(std::string coded, TextEncoding encoding) {
    encoding_ = encoding;
    // Keeps the coded text and its rendering together, so ReadAs can hand back the coded text
    // unchanged while the content is still what was given.
    givenContent_ = RenderTip(coded, encoding);
    content_ = givenContent_;
    given_ = std::move(coded);
}

void TipFieldState::Edit(TipContent content) {
    // Colours are resized to one per character, with missing ones white, the same normalisation
    // ReadAs applies before comparing.
    content.colors.resize(content.text.size(), kWhite);
    content_ = std::move(content);
}

std::string TipFieldState::ReadAs(const TipContent& content) const {
    TipContent normal = content;
    normal.colors.resize(normal.text.size(), kWhite);
    // An unedited tip reads back as exactly the coded text it was given; only changed content goes
    // through ReadTip.
    return normal == givenContent_ ? given_ : ReadTip(normal, encoding_);
}

void CommandEditor::Show(const CommandRecord& record) {
    layout_ = LayOutColumn(record);
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) {
        // The key's char also serves as tipsMadeFor, so tips loaded with the command count as
        // already made for its keys and are not rebuilt on first leaving an edit.
        const int key = KeyOfPiece(layout_[kHotKeyControls[i]].piece);
        hotKeys_[i] = {key, KeyToChar(key)};
        filledKeys_[i] = key;
    }
    for (std::size_t i = 0; i < kTipFieldCount; ++i) {
        filledTips_[i] = layout_[kTipControls[i]].piece;
        tips_[i].Give(filledTips_[i], encoding_);
    }
}

bool CommandEditor::Untouched(Field value) const {
    const ValueSources& sources = kValueSources[static_cast<std::size_t>(value)];
    for (HotKeyField field : sources.keys) {
        if (key(field) != filledKeys_[Index(field)]) return false;
    }
    for (TipField field : sources.tips) {
        if (readTip(field) != filledTips_[Index(field)]) return false;
    }
    return true;
}

void CommandEditor::GiveAutoTip(TipField field, int vk) {
    // Hidden tip edits are left alone, and the tip the edit shows now is the input to AutoTip.
    if (!visible(field)) return;
    tips_[Index(field)].Give(AutoTip(readTip(field), vk, encoding_), encoding_);
}

void CommandEditor::RebuildTips(HotKeyField field) {
    const int vk = key(field);
    switch (field) {
        case HotKeyField::etHotKey:
            for (TipField tip : {TipField::etTip, TipField::etReviveTip, TipField::etAwakenTip}) GiveAutoTip(tip, vk);
            // One key for all levels (a hero ability) drives every level tip shown.
            if (!visible(HotKeyField::etHotKey1)) GiveAutoTip(TipField::etTip1, vk);
            if (!visible(HotKeyField::etHotKey2)) GiveAutoTip(TipField::etTip2, vk);
            break;
        case HotKeyField::etHotKey1: GiveAutoTip(TipField::etTip1, vk); break;
        case HotKeyField::etHotKey2: GiveAutoTip(TipField::etTip2, vk); break;
        case HotKeyField::etUnHotKey: GiveAutoTip(TipField::etUnTip, vk); break;
        case HotKeyField::etResearchHotKey: GiveAutoTip(TipField::etResearchTip, vk); break;
    }
}

// Returns whether the edit's key, as a char, differs from the matching piece of the stored record.
// This lets Commit enable saving even when no value is rewritten.
bool CommandEditor::LeaveHotKeyField(HotKeyField field, bool autoTip, const CommandRecord& stored) {
    HotKeyState& state = hotKeys_[Index(field)];
    const char c = KeyToChar(state.key);
    if (!autoTip) {
        // The tips shown are the user's for this key: turning automatic tips on later must not replace them.
        state.tipsMadeFor = c;
        return false;
    }
    // Tips are rebuilt only for a new key, so tips the user or the key file made for the
    // current key survive entering and leaving the edit.
    if (c != state.tipsMadeFor) {
        RebuildTips(field);
        state.tipsMadeFor = c;
    }
    const KeyListSlot slot = kKeyListSlots[Index(field)];
    return KeyToChar(KeyOfPiece(SplitList(stored.value(slot.list)).pieces[slot.piece])) != c;
}

bool CommandEditor::Commit(CommandRecord& record, bool autoTip) {
    bool enableSave = false;
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) {
        const auto field = static_cast<HotKeyField>(i);
        // Leaving runs before the tips are read below, so the automatic tips rebuilt for a new key
        // are what gets stored.
        if (visible(field) && LeaveHotKeyField(field, autoTip, record)) enableSave = true;
    }

    std::array<std::string, kTipFieldCount> tips;
    for (std::size_t i = 0; i < kTipFieldCount; ++i) tips[i] = readTip(static_cast<TipField>(i));
    // Fitted to its field's capacity: hot-key lists carry no colour codes.
    auto fittedText = [&](const FieldInfo& info) {
        switch (info.field) {
            case Field::Hotkey:
                return CutToCapacity(JoinHotkeys(key(HotKeyField::etHotKey), key(HotKeyField::etHotKey1),
                                                 key(HotKeyField::etHotKey2)), info.capacity);
            case Field::UnHotkey: return CutToCapacity(JoinHotkeys(key(HotKeyField::etUnHotKey), 0, 0), info.capacity);
            case Field::ResearchHotkey:
                return CutToCapacity(JoinHotkeys(key(HotKeyField::etResearchHotKey), 0, 0), info.capacity);
            case Field::Tip: return FitLevels({tips[0], tips[1], tips[2]}, info.capacity, encoding_);
            default: return FitTipToCapacity(TextOfValue(info.field, tips), info.capacity, encoding_);
        }
    };

    bool changed = false;
    for (const FieldInfo& info : kFields) {
        if (Untouched(info.field)) continue;
        // Fit before comparing, so that a text too long for its field is not found changed every time.
        std::string fitted = fittedText(info);
        std::string& value = record.value(info.field);
        // A value equal to the fitted text apart from ASCII case is left as stored and does not
        // count as a change.
        if (EqualIgnoringAsciiCase(fitted, value)) continue;
        value = std::move(fitted);
        changed = true;
    }
    if (changed) record.modified = true;
    // The record now holds what the edits show (as far as the column can show it), so the
    // next commit stores any edit away from this state, also one back to an earlier value.
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) filledKeys_[i] = hotKeys_[i].key;
    for (std::size_t i = 0; i < kTipFieldCount; ++i) filledTips_[i] = readTip(static_cast<TipField>(i));
    return changed || enableSave;
}

void CommandEditor::ResetToDefaults(CommandRecord& record, const CommandRecord& defaults) {
    // The record and the edits are set to the same defaults and the filled state matches them, so
    // the next Commit finds every value untouched. The record is marked modified even when it
    // already held the defaults.
    record.values = defaults.values;
    record.modified = true;

    const SplitPieces keys = SplitList(defaults.value(Field::Hotkey));
    const std::array<int, kHotKeyFieldCount> defaultKeys{
        KeyOfPiece(keys.pieces[0]), KeyOfPiece(keys.pieces[1]), KeyOfPiece(keys.pieces[2]),
        KeyOfPiece(SplitList(defaults.value(Field::UnHotkey)).pieces[0]),
        KeyOfPiece(SplitList(defaults.value(Field::ResearchHotkey)).pieces[0]),
    };
    for (std::size_t i = 0; i < kHotKeyFieldCount; ++i) hotKeys_[i] = {defaultKeys[i], KeyToChar(defaultKeys[i])};
    filledKeys_ = defaultKeys;

    SplitPieces levels = LevelsOf(defaults, Field::Tip);
    filledTips_ = {std::move(levels.pieces[0]), std::move(levels.pieces[1]), std::move(levels.pieces[2]),
                   defaults.value(Field::UnTip),  defaults.value(Field::ResearchTip), defaults.value(Field::ReviveTip),
                   defaults.value(Field::AwakenTip)};
    for (std::size_t i = 0; i < kTipFieldCount; ++i) tips_[i].Give(filledTips_[i], encoding_);
}

// Only the low byte of vk is kept: 0x141 is stored as 0x41.
void CommandEditor::SetKey(HotKeyField field, int vk) { hotKeys_[Index(field)].key = vk & 0xFF; }

void CommandEditor::EditTip(TipField field, TipContent content) { tips_[Index(field)].Edit(std::move(content)); }

// Measures the value the edited field feeds, with this content in place of the field's own, joined
// as Commit joins it but without fitting. For a level of Tip, all three levels together, commas
// included, must stay under the capacity.
bool CommandEditor::TipFits(TipField field, const TipContent& content) const {
    std::array<std::string, kTipFieldCount> tips;
    for (std::size_t i = 0; i < kTipFieldCount; ++i) tips[i] = tips_[i].Read();
    tips[Index(field)] = tips_[Index(field)].ReadAs(content);
    const Field value = kTipValues[Index(field)];
    return TextOfValue(value, tips).size() < fieldInfo(value).capacity;
}

}  // namespace keycard
