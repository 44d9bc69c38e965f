#pragma once
// A Wine registry hive file (user.reg) held as its text. Only what is needed to find a value and to
// set a 32-bit integer value is understood; every other line is kept byte for byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/hive_value.h"

namespace keycard {

class HiveFile {
public:
    // An empty text stands for a hive that doesn't exist yet; any other text must start with the
    // hive header line, or nullopt: a file that is no hive must never be rewritten.
    static std::optional<HiveFile> Parse(std::string text);

    // keyPath is relative to the hive's root, components separated by backslashes.
    std::optional<RegistryData> FindValue(std::u16string_view keyPath, std::u16string_view name) const;

    // Sets name in keyPath to a dword: the value's line is rewritten in place, a new value is inserted
    // in name order, a new key gets a block at the end. now is the block's time stamp. False, with the text
    // unchanged, when the new line would have to follow a line left continued at the end of the file.
    bool SetDword(std::u16string_view keyPath, std::u16string_view name, std::uint32_t value, std::int64_t now);

    const std::string& Text() const { return text_; }

private:
    struct ValueLine {
        std::u16string name;  // empty for the default value "@"
        std::size_t begin = 0;
        std::size_t dataBegin = 0;  // just after '='
        std::size_t dataEnd = 0;    // end of the logical line, before its line break
        std::string data;           // the data text with continuation lines joined
    };
    struct KeyBlock {
        std::optional<std::u16string> path;  // none when the header line can't be read
        std::size_t contentEnd = 0;          // just after the block's last non-blank line
        bool endsUnfinished = false;         // that line ends in a continuation backslash with nothing after it
        std::vector<ValueLine> values;
    };

    explicit HiveFile(std::string text);
    void Index();
    const KeyBlock* FindBlock(std::u16string_view keyPath) const;

    std::string text_;
    std::vector<KeyBlock> blocks_;
};

// The key path as stored in block headers: empty components and surrounding backslashes dropped.
std::u16string NormalizeKeyPath(std::u16string_view keyPath);

}  // namespace keycard
