#include "keyfile/profile_file.h"

#include <algorithm>

#include "keyfile/atomic_file.h"
#include "keyfile/backup.h"
#include "keyfile/gbk_text.h"

namespace keycard {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kCrLf = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value enclosed whole in a matching pair of double or single quotes.
bool IsQuotedWhole(std::string_view value) {
    return value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the line that starts at pos ends: at its "\r" or "\n", or at the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') ++pos;
    return pos;
}

// The line ending that starts at pos: "\r\n", "\n" or "\r"; empty at the end of the text.
std::string_view EndingAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return {};
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return kCrLf;
    return text[pos] == '\r' ? std::string_view("\r") : std::string_view("\n");
}

// "[name]": the name runs to the last "]" of the line; a line with no "]" is no header.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// "key = value"; comments (";") and lines without "=" hold no key. A value quoted whole loses its quotes.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(text.substr(0, equals)), UnquotedValue(Trim(text.substr(equals + 1)))};
}

// The value as it has to stand on its line for ParseKeyLine to give it back: one the reader would trim or
// unquote is wrapped in double quotes, which the reader takes off again; so is one text that holds a comma.
std::string LineValue(std::string_view value, bool oneText) {
    const bool padded = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool splittable = oneText && value.find(',') != std::string_view::npos;
    if (!padded && !splittable && !IsQuotedWhole(value)) return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.append(1, '"').append(value).append(1, '"');
    return quoted;
}

std::string_view ValueOf(std::string_view line) {
    const auto parsed = ParseKeyLine(line);
    return parsed ? parsed->value : std::string_view();
}

std::string Fold(std::string_view name) { return UpperCaseAscii(name); }

struct Edit {
    std::size_t begin;
    std::size_t end;   // bytes [begin, end) of the file are replaced by text
    std::string text;
    bool insert;       // an insertion goes before a replacement that starts at the same place
};

}  // namespace

std::string_view UnquotedValue(std::string_view value) {
    return IsQuotedWhole(value) ? value.substr(1, value.size() - 2) : value;
}

void ProfileFile::SetFileName(std::string path) {
    FileContents file = ReadWholeFile(path);
    SetFile(std::move(path), std::move(file));
}

void ProfileFile::SetFile(std::string path, FileContents file) {
    path_ = std::move(path);
    original_ = std::move(file.bytes);
    readError_ = std::move(file.error);
    Parse();
    SetSection(sectionName_);
}

void ProfileFile::Parse() {
    sections_.clear();
    sectionIndex_.clear();
    edits_.clear();
    const std::string_view text = original_;
    bomLength_ = text.starts_with(kBom) ? kBom.size() : 0;
    encoding_ = DetectEncoding(text);
    ending_ = {};
    sections_.push_back({bomLength_, text.size()});
    sectionIndex_.emplace("", 0);
    for (std::size_t pos = bomLength_; pos < text.size();) {
        const std::size_t contentEnd = LineEnd(text, pos);
        const std::string_view ending = EndingAt(text, contentEnd);
        if (ending_.empty()) ending_ = ending;
        const std::size_t next = contentEnd + ending.size();
        if (const auto name = SectionName(text.substr(pos, contentEnd - pos))) {
            sections_.back().bodyEnd = pos;
            sections_.push_back({next, text.size()});
            sectionIndex_.try_emplace(Fold(*name), sections_.size() - 1);
        }
        pos = next;
    }
    if (ending_.empty()) ending_ = kCrLf;
}

void ProfileFile::IndexSection(std::size_t number) {
    auto [entry, fresh] = edits_.try_emplace(number);
    if (!fresh) return;
    SectionEdits& edits = entry->second;
    const Section& section = sections_[number];
    const std::string_view text = original_;
    edits.anchor = section.bodyBegin;
    for (std::size_t pos = section.bodyBegin; pos < section.bodyEnd;) {
        const std::size_t contentEnd = LineEnd(text, pos);
        const LineSpan line{pos, contentEnd, contentEnd + EndingAt(text, contentEnd).size()};
        if (const auto parsed = ParseKeyLine(Content(line))) {
            auto [key, first] = edits.keys.try_emplace(Fold(parsed->key));
            if (first) {
                key->second.line = line;
            } else {
                key->second.repeats.push_back(line);
            }
            edits.anchor = line.next;
        }
        pos = line.next;
    }
}

void ProfileFile::SetSection(std::string_view section) {
    sectionName_ = section;
    const auto found = sectionIndex_.find(Fold(section));
    current_.reset();
    if (found == sectionIndex_.end()) return;
    current_ = found->second;
    IndexSection(*current_);
}

std::size_t ProfileFile::AddSection() {
    const std::size_t number = sections_.size();
    sections_.push_back({original_.size(), original_.size()});
    sectionIndex_.emplace(Fold(sectionName_), number);
    SectionEdits& edits = edits_[number];
    edits.anchor = original_.size();
    edits.header = "[" + sectionName_ + "]";
    return number;
}

std::string_view ProfileFile::Content(const LineSpan& line) const {
    return std::string_view(original_).substr(line.begin, line.contentEnd - line.begin);
}

std::string_view ProfileFile::Content(const KeyState& key) const {
    return key.text ? std::string_view(*key.text) : Content(*key.line);
}

std::string ProfileFile::ReadValue(std::string_view key, std::string_view defaultText, std::size_t capacity) const {
    if (current_) {
        const SectionEdits& edits = edits_.at(*current_);
        const auto found = edits.keys.find(Fold(key));
        if (found != edits.keys.end() && found->second.present) {
            return CutToCapacity(ValueOf(Content(found->second)), capacity, encoding_);
        }
    }
    return CutToCapacity(defaultText, capacity, encoding_);
}

bool ProfileFile::HasKey(std::string_view key) const {
    if (!current_) return false;
    const SectionEdits& edits = edits_.at(*current_);
    const auto found = edits.keys.find(Fold(key));
    return found != edits.keys.end() && found->second.present;
}

void ProfileFile::WriteValue(std::string_view key, std::optional<std::string_view> value, bool oneText) {
    if (!value) {
        if (!current_) return;
        SectionEdits& edits = edits_.at(*current_);
        const auto found = edits.keys.find(Fold(key));
        if (found != edits.keys.end()) found->second.present = false;
        return;
    }
    if (!current_) current_ = AddSection();
    SectionEdits& edits = edits_.at(*current_);
    const std::string_view line = value->substr(0, value->find_first_of("\r\n"));
    auto [found, fresh] = edits.keys.try_emplace(Fold(key));
    KeyState& state = found->second;
    if (fresh) edits.added.push_back(found->first);
    state.present = true;
    // A value the file already holds keeps its line as the user wrote it (spelling, spacing, quotes).
    if (state.line && ValueOf(Content(*state.line)) == line) {
        state.text.reset();
        return;
    }
    state.text = std::string(key) + "=" + LineValue(line, oneText);
}

std::string ProfileFile::Contents() const {
    std::vector<Edit> edits;
    for (const auto& [number, section] : edits_) {
        std::string block;
        if (section.header) block.append(*section.header).append(ending_);
        for (const std::string& name : section.added) {
            const KeyState& key = section.keys.at(name);
            if (key.present) block.append(*key.text).append(ending_);
        }
        if (!block.empty()) edits.push_back({section.anchor, section.anchor, std::move(block), true});
        for (const auto& [name, key] : section.keys) {
            if (!key.line) continue;
            if (key.present) {
                if (key.text) edits.push_back({key.line->begin, key.line->contentEnd, *key.text, false});
                continue;
            }
            edits.push_back({key.line->begin, key.line->next, {}, false});
            for (const LineSpan& repeat : key.repeats) edits.push_back({repeat.begin, repeat.next, {}, false});
        }
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.insert > b.insert;
    });

    std::string out;
    out.reserve(original_.size());
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        out.append(original_, copied, edit.begin - copied);
        // Lines added after a last line that has no line ending need one between them.
        if (edit.insert && out.size() > bomLength_ && out.back() != '\n' && out.back() != '\r') out.append(ending_);
        out.append(edit.text);
        copied = edit.end;
    }
    out.append(original_, copied, std::string::npos);
    return out;
}

std::optional<std::string> ProfileFile::Save() const {
    // A file that exists but could not be read would lose everything this object never saw; and a save that
    // "changed nothing" against the empty text it read stands for, would report success for an edit never made.
    if (readError_) return readError_;
    const std::string contents = Contents();
    if (contents == original_) return std::nullopt;
    return ReplaceKeepingBackup(path_, contents);
}

std::optional<std::string> ProfileFile::SaveAs(const std::string& path) const {
    if (readError_) return readError_;
    return ReplaceKeepingBackup(path, Contents());
}

}  // namespace keycard
