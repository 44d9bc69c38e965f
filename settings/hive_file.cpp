/*
 * Keeps a hive's text together with an index of it: Index splits the text into logical lines,
 * groups them into key blocks under their bracketed headers and records where each value's data
 * lies, as offsets into text_. Lookups go through the index. SetDword edits text_ directly and
 * then rebuilds the index, because every edit shifts the offsets. Lines the index doesn't
 * understand are never touched, so writing back Text() changes only the value that was set.
 */
#include "settings/hive_file.h"

#include <string>
#include <string_view>
#include <utility>

#include "settings/hive_text.h"

namespace keycard {

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankLine(std::string_view line) {
    for (char c : line) {
        if (!IsBlank(c)) return false;
    }
    return true;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// One line as the hive reader sees it: physical lines ending in a backslash continue on the next.
struct LogicalLine {
    std::size_t begin = 0;
    std::size_t firstLineLength = 0;  // content length of the first physical line
    std::size_t contentEnd = 0;       // end of the content, before "\r\n" or "\n"
    std::size_t next = 0;             // start of the following line
    std::string joined;               // the content with the continuation backslashes removed
    bool unfinished = false;          // ends in a continuation backslash with no line to continue on
};

// Joins physical lines while each ends in a backslash and more text follows: reading "a\<LF>b<LF>"
// from 0 gives joined "ab" and next 5. A trailing CR is dropped before the backslash test, so CRLF
// files continue the same way.
LogicalLine ReadLogicalLine(std::string_view text, std::size_t pos) {
    LogicalLine line;
    line.begin = pos;
    bool first = true;
    while (true) {
        const std::size_t eol = text.find('\n', pos);
        const std::size_t lineEnd = eol == std::string_view::npos ? text.size() : eol;
        const std::size_t next = eol == std::string_view::npos ? text.size() : eol + 1;
        std::string_view content = text.substr(pos, lineEnd - pos);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        if (first) line.firstLineLength = content.size();
        first = false;
        if (!content.empty() && content.back() == '\\' && next < text.size()) {
            line.joined += content.substr(0, content.size() - 1);
            pos = next;
            continue;
        }
        // A backslash on the file's last line has nothing to continue on, so it stays in joined
        // and the line is flagged.
        line.unfinished = !content.empty() && content.back() == '\\';
        line.joined += content;
        // contentEnd is measured on the last physical line, so for a continued line it lies past
        // all of its parts.
        line.contentEnd = pos + content.size();
        line.next = next;
        return line;
    }
}

}  // namespace

std::u16string NormalizeKeyPath(std::u16string_view keyPath) {
    std::u16string normalized;
    std::size_t pos = 0;
    while (pos < keyPath.size()) {
        std::size_t end = keyPath.find(u'\\', pos);
        if (end == std::u16string_view::npos) end = keyPath.size();
        if (end > pos) {
            if (!normalized.empty()) normalized += u'\\';
            normalized += keyPath.substr(pos, end - pos);
        }
        pos = end + 1;
    }
    return normalized;
}

HiveFile::HiveFile(std::string text) : text_(std::move(text)) { Index(); }

// The header is compared after dropping a CR, so hives with CRLF line ends are accepted; empty
// text skips the check.
std::optional<HiveFile> HiveFile::Parse(std::string text) {
    if (!text.empty()) {
        std::string_view firstLine = std::string_view(text).substr(0, text.find('\n'));
        if (!firstLine.empty() && firstLine.back() == '\r') firstLine.remove_suffix(1);
        if (firstLine != kHeader) return std::nullopt;
    }
    return HiveFile(std::move(text));
}

void HiveFile::Index() {
    blocks_.clear();
    std::size_t pos = 0;
    while (pos < text_.size()) {
        LogicalLine line = ReadLogicalLine(text_, pos);
        pos = line.next;
        const std::string_view content = line.joined;
        // Blank lines are skipped before the block's end is moved. This keeps contentEnd just
        // after the block's last non-blank line, so new values land above any blank lines that
        // precede the next header.
        if (IsBlankLine(content)) continue;
        if (content.front() == '[') {
            KeyBlock block;
            // A header whose path can't be decoded still opens a block, with no path. FindBlock
            // never matches it, but it takes the values that follow, so they aren't credited to
            // the block before.
            if (const std::optional<HiveString> path = ParseHiveString(content.substr(1), ']')) {
                block.path = NormalizeKeyPath(path->text);
            }
            block.contentEnd = line.next;
            block.endsUnfinished = line.unfinished;
            blocks_.push_back(std::move(block));
            continue;
        }
        if (blocks_.empty()) continue;  // lines of the file's header
        KeyBlock& block = blocks_.back();
        block.contentEnd = line.next;
        block.endsUnfinished = line.unfinished;

        ValueLine value;
        std::size_t afterName = 0;
        if (content.front() == '"') {
            const std::optional<HiveString> name = ParseHiveString(content.substr(1), '"');
            if (!name) continue;
            value.name = name->text;
            afterName = 1 + name->end;
        } else if (content.front() == '@') {
            afterName = 1;
        } else {
            continue;  // #time=, #class= and anything else stays as it is
        }
        const std::size_t equals = SkipBlanks(content, afterName);
        // Data offsets are taken from joined as if they were offsets into text_ past line.begin,
        // which holds within the first physical line; an '=' at or beyond that line's length is
        // not indexed.
        if (equals >= content.size() || content[equals] != '=' || equals >= line.firstLineLength) continue;
        value.begin = line.begin;
        value.dataBegin = line.begin + equals + 1;
        // dataEnd covers continuation lines too, so rewriting the value replaces all of its data.
        value.dataEnd = line.contentEnd;
        value.data = content.substr(equals + 1);
        block.values.push_back(std::move(value));
    }
}

// The first block whose path matches without ASCII case wins; blocks with no path are passed over.
const HiveFile::KeyBlock* HiveFile::FindBlock(std::u16string_view keyPath) const {
    const std::u16string normalized = NormalizeKeyPath(keyPath);
    for (const KeyBlock& block : blocks_) {
        if (block.path && SameRegistryName(*block.path, normalized)) return &block;
    }
    return nullptr;
}

std::optional<RegistryData> HiveFile::FindValue(std::u16string_view keyPath, std::u16string_view name) const {
    const KeyBlock* block = FindBlock(keyPath);
    if (!block) return std::nullopt;
    for (const ValueLine& value : block->values) {
        // Only the first value of that name counts. Data that can't be decoded gives nullopt, just
        // as a missing value does.
        if (SameRegistryName(value.name, name)) return DecodeValueData(value.data);
    }
    return std::nullopt;
}

bool HiveFile::SetDword(std::u16string_view keyPath, std::u16string_view name, std::uint32_t value,
                        std::int64_t now) {
    const std::string data = EncodeDword(value);
    const std::string valueLine =
        (name.empty() ? std::string("@") : "\"" + EscapeHiveString(name, '"', '"') + "\"") + "=" + data + "\n";
    // An empty text is a hive not written yet, so it gets its header before any block.
    if (text_.empty()) text_ = std::string(kHeader) + "\n";

    if (const KeyBlock* block = FindBlock(keyPath)) {
        std::size_t insertAt = block->contentEnd;
        for (const ValueLine& existing : block->values) {
            if (SameRegistryName(existing.name, name)) {
                text_.replace(existing.dataBegin, existing.dataEnd - existing.dataBegin, data);
                // Rebuilt at once, since the replace shifts every later offset; block is not used
                // after this.
                Index();
                return true;
            }
        }
        // A new value goes before the first one that sorts after it by RegistryNameLess; otherwise
        // it goes after the block's last non-blank line.
        for (const ValueLine& existing : block->values) {
            if (RegistryNameLess(name, existing.name)) {
                insertAt = existing.begin;
                break;
            }
        }
        // A line appended after an unfinished continuation would be read as part of that line's value.
        if (insertAt == block->contentEnd && block->endsUnfinished) return false;
        // insertAt can follow a last line that has no line break, and that line must be ended
        // before the new one.
        const bool needsLineBreak = insertAt > 0 && text_[insertAt - 1] != '\n';
        text_.insert(insertAt, (needsLineBreak ? "\n" : "") + valueLine);
    } else {
        // text_ can't be empty here, because an empty one got its header above. The new block
        // starts after a blank line and carries now as its time stamp.
        if (text_.back() != '\n') text_ += '\n';
        text_ += "\n[" + EscapeHiveString(NormalizeKeyPath(keyPath), '[', ']') + "] " + std::to_string(now) + "\n" +
                 valueLine;
    }
    Index();
    return true;
}

}  // namespace keycard
