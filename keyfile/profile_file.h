#pragma once
// INI-style access to the key file. The file is read once; reads are lookups; writes are recorded as edits of
// that copy and Save() puts the result on disk in one atomic step. Bytes no write touches stay exactly as read.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "keyfile/atomic_file.h"
#include "keyfile/text_encoding.h"

namespace keycard {

// A value without the pair of double or single quotes around the whole of it, as a line's value reads once its
// blanks at either end are trimmed.
std::string_view UnquotedValue(std::string_view value);

class ProfileFile {
public:
    // Reads and indexes the file; a missing or unreadable file reads as empty (Save() reports the latter).
    void SetFileName(std::string path);
    // The same for the file at path as it was already read.
    void SetFile(std::string path, FileContents file);
    // Section that following reads and writes address; names match ignoring ASCII case.
    void SetSection(std::string_view section);

    // The encoding of the file's text (keyfile/text_encoding.h), in which values are read and written.
    TextEncoding encoding() const { return encoding_; }

    // The key's value, or defaultText when the section or key is missing; cut to at most capacity - 1 bytes.
    std::string ReadValue(std::string_view key, std::string_view defaultText, std::size_t capacity) const;
    // True when the section holds the key.
    bool HasKey(std::string_view key) const;
    // Sets the key (in place on its line, or as a new line of the section, or in a new section at the end of the
    // file), or removes it and any repeated line of it when value is nullopt. A value ends at its first line
    // break, since it has to stay on its key's line; one with blanks at either end or quoted whole is written in
    // double quotes, so that it reads back as it was given, and so is one that is oneText and holds a comma, which
    // the game would otherwise split into levels.
    void WriteValue(std::string_view key, std::optional<std::string_view> value, bool oneText = false);

    // The file as the writes so far have made it.
    std::string Contents() const;
    // Writes Contents() when it differs from the file as read. Returns the reason when that is refused (the file
    // existed but could not be read, whatever the edits) or fails (the file is then untouched), nullopt otherwise.
    // The first change of an existing file keeps its old bytes as its backup (keyfile/backup.h); a backup that
    // cannot be made fails the save.
    std::optional<std::string> Save() const;
    // Writes Contents() to the file at path, whether or not it changed anything, as Save() writes its own file.
    std::optional<std::string> SaveAs(const std::string& path) const;
    // Why the file, which exists, could not be read (it then reads as empty); nullopt when it was read or is missing.
    const std::optional<std::string>& ReadError() const { return readError_; }

private:
    struct LineSpan {
        std::size_t begin;       // first byte of the line
        std::size_t contentEnd;  // where its line ending starts
        std::size_t next;        // first byte after its line ending
    };
    struct Section {
        std::size_t bodyBegin;  // after the header line
        std::size_t bodyEnd;    // at the next header line or the end of the file
    };
    struct KeyState {
        std::optional<LineSpan> line;     // the key's first line in the file; none for a key added here
        std::vector<LineSpan> repeats;    // its later lines in the same section, hidden from reads
        std::optional<std::string> text;  // new content of its line
        bool present = true;
    };
    struct SectionEdits {
        std::size_t anchor = 0;             // where new keys go: after the section's last key line or its header
        std::optional<std::string> header;  // header line of a section this object adds
        std::unordered_map<std::string, KeyState> keys;  // by folded key name
        std::vector<std::string> added;     // folded names of the keys added here, in order
    };

    void Parse();
    void IndexSection(std::size_t number);  // reads the keys of a section the first time it is addressed
    std::size_t AddSection();
    std::string_view Content(const LineSpan& line) const;
    std::string_view Content(const KeyState& key) const;

    std::string path_;
    std::string original_;
    std::optional<std::string> readError_;
    std::size_t bomLength_ = 0;
    TextEncoding encoding_ = TextEncoding::Gbk;
    std::string_view ending_;  // the file's own line ending, used for the lines added
    std::vector<Section> sections_;  // [0] holds the lines before the first header
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section of that name
    std::map<std::size_t, SectionEdits> edits_;  // sections addressed so far, in file order
    std::string sectionName_;
    std::optional<std::size_t> current_;  // section of sectionName_, when it exists
};

}  // namespace keycard
