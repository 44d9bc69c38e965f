#pragma once
// The inode of a file, and the check that a save changed nothing but the lines of the keys it wrote.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace keycard::testing {

inline ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct TextLine {
    std::string content;
    std::string ending;
};

inline std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        std::size_t next = end;
        if (next < text.size()) next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
        lines.push_back({std::string(text.substr(pos, end - pos)), std::string(text.substr(end, next - end))});
        pos = next;
    }
    return lines;
}

inline std::string Folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

inline std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The lines of text without those that belong to section (ASCII case ignored) and are its header or hold one of
// the keys in names (folded).
inline std::vector<TextLine> LinesOutside(std::string_view text, const std::set<std::string>& names,
                                          std::string_view section) {
    std::vector<TextLine> kept;
    bool inSection = false;
    const std::string_view bom = "\xEF\xBB\xBF";
    std::vector<TextLine> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        std::string trimmed = Trimmed(line.content);
        if (i == 0 && trimmed.starts_with(bom)) trimmed.erase(0, bom.size());
        const std::size_t close = trimmed.rfind(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string::npos && close > 0) {
            inSection = Folded(Trimmed(trimmed.substr(1, close - 1))) == Folded(section);
            if (inSection) continue;
        }
        const std::size_t equals = trimmed.find('=');
        const bool isNamedKey = !trimmed.empty() && trimmed.front() != ';' && equals != std::string::npos &&
                                names.count(Folded(Trimmed(trimmed.substr(0, equals)))) > 0;
        if (!(inSection && isNamedKey)) kept.push_back(std::move(line));
    }
    return kept;
}

// The bytes of after equal those of before except for lines of section that are its header or hold one of the
// keys in names; a last line without a line ending may have gained one.
inline void ExpectOnlyKeyLinesChanged(std::string_view before, std::string_view after,
                                      const std::set<std::string>& names, std::string_view section) {
    const std::vector<TextLine> a = LinesOutside(before, names, section);
    const std::vector<TextLine> b = LinesOutside(after, names, section);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].content, b[i].content) << "line " << i + 1 << " of the other lines";
        if (i + 1 < a.size() || !a[i].ending.empty()) {
            ASSERT_EQ(a[i].ending, b[i].ending) << "line " << i + 1;
        }
    }
}

}  // namespace keycard::testing
