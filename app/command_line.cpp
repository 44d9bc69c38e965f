#include "app/command_line.h"

#include <ostream>

#include "app/key_file_path.h"
#include "catalog/command_catalog.h"
#include "check/check_command.h"
#include "keyfile/file_lock.h"
#include "keyfile/gbk_text.h"
#include "keyfile/hotkey_table.h"

namespace keycard {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: keycard [--registry PATH]\n"
    "       keycard dump --file PATH\n"
    "       keycard set --file PATH SECTION.KEY=VALUE...\n"
    "       keycard check [--file PATH] [--registry PATH]\n"
    "       keycard --help | --version\n"
    "\n"
    "  (no command)  open the editor window; --registry PATH keeps the game settings in PATH\n"
    "  dump          print the 403 commands as loaded from the key file, one per line, tab-separated:\n"
    "                number, section, Hotkey, Tip, UnHotkey, UnTip, ResearchHotkey, ResearchTip,\n"
    "                ReviveTip, AwakenTip (\\\\, \\t, \\r and \\n escaped)\n"
    "  set           change values and save the key file as the editor's save button does\n"
    "  check         report every command card whose buttons share a hot key (exit 1 when one does);\n"
    "                without --file, the key file the editor would open from the game's settings\n";

int UsageError(std::ostream& err, const std::string& reason) {
    err << "keycard: " << reason << "\n" << kUsage;
    return kExitUsage;
}

// The arguments after a subcommand: "--file PATH" (and for check "--registry PATH") anywhere, everything else
// in order.
struct SubcommandArgs {
    std::optional<std::string> file;
    std::optional<std::string> registry;
    std::vector<std::string> operands;
};

std::optional<SubcommandArgs> ParseSubcommand(const std::vector<std::string>& args, std::string& problem) {
    const bool isCheck = args[0] == "check";
    SubcommandArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool isFile = args[i] == "--file";
        if (!isFile && !(isCheck && args[i] == "--registry")) {
            parsed.operands.push_back(args[i]);
            continue;
        }
        std::optional<std::string>& option = isFile ? parsed.file : parsed.registry;
        if (option || i + 1 == args.size()) {
            problem = args[i] + (option ? " given twice" : " needs a path");
            return std::nullopt;
        }
        option = args[++i];
    }
    if (!parsed.file && !isCheck) {
        problem = args[0] + " needs --file PATH";
        return std::nullopt;
    }
    return parsed;
}

// A two-byte character is written whole: its second byte may be 0x5C, which is no backslash there. A lead byte
// before a control character stands alone, so every line stays one line.
void WriteEscaped(std::ostream& out, const std::string& value) {
    for (std::size_t i = 0; i < value.size();) {
        std::size_t length = GbkCharLength(value, i);
        if (length == 2 && static_cast<unsigned char>(value[i + 1]) < 0x40) length = 1;
        const char c = value[i];
        if (length == 2) {
            out.write(value.data() + i, 2);
        } else if (c == '\\') {
            out << "\\\\";
        } else if (c == '\t') {
            out << "\\t";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c == '\n') {
            out << "\\n";
        } else {
            out << c;
        }
        i += length;
    }
}

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (!args.operands.empty()) return UsageError(err, "dump takes no argument '" + args.operands.front() + "'");
    std::optional<std::string> readError;
    const HotkeyTable table = LoadHotkeyTable(*args.file, readError);
    if (readError) {
        err << "keycard: cannot read " << *args.file << ": " << *readError << "\n";
        return kExitFailed;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        out << i << '\t';
        WriteEscaped(out, table[i].sectionName);
        for (const std::string& value : table[i].values) {
            out << '\t';
            WriteEscaped(out, value);
        }
        out << '\n';
    }
    return 0;
}

struct Assignment {
    int command;
    Field field;
    std::string value;
};

// "SECTION.KEY=VALUE", with the value cut and upper-cased as a load would leave it.
std::optional<Assignment> ParseAssignment(const std::string& text, std::string& problem) {
    const std::size_t equals = text.find('=');
    const std::size_t dot = text.rfind('.', equals);
    if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 == equals) {
        problem = "expected SECTION.KEY=VALUE, got '" + text + "'";
        return std::nullopt;
    }
    const std::string section = text.substr(0, dot);
    const std::string key = text.substr(dot + 1, equals - dot - 1);
    const std::string value = text.substr(equals + 1);
    const std::optional<int> command = FindCommandBySection(section);
    if (!command) {
        problem = "unknown section '" + section + "'";
        return std::nullopt;
    }
    for (const FieldInfo& info : kFields) {
        if (!EqualIgnoringAsciiCase(info.keyRead, key)) continue;
        if (value.find_first_of("\r\n") != std::string::npos) {
            problem = "the value of " + section + "." + key + " holds a line break";
            return std::nullopt;
        }
        const std::string cut = CutToCapacity(value, info.capacity);
        return Assignment{*command, info.field, info.upperCased ? UpperCaseAscii(cut) : cut};
    }
    problem = "unknown key '" + key + "'";
    return std::nullopt;
}

int RunSet(const SubcommandArgs& args, std::ostream& err) {
    if (args.operands.empty()) return UsageError(err, "set needs at least one SECTION.KEY=VALUE");
    std::vector<Assignment> assignments;
    for (const std::string& operand : args.operands) {
        std::string problem;
        auto assignment = ParseAssignment(operand, problem);
        if (!assignment) return UsageError(err, problem);
        assignments.push_back(std::move(*assignment));
    }
    // Held from the load to the save: another writer's save in between would be lost.
    std::string problem;
    const std::optional<FileLock> lock = FileLock::Take(*args.file, problem);
    if (!lock) {
        err << "keycard: cannot save " << *args.file << ": " << problem << "\n";
        return kExitFailed;
    }
    HotkeyTable table = LoadHotkeyTable(*args.file);
    for (Assignment& assignment : assignments) {
        CommandRecord& record = table[static_cast<std::size_t>(assignment.command)];
        record.value(assignment.field) = std::move(assignment.value);
        record.modified = true;
    }
    if (const auto error = SaveHotkeyTable(table, *args.file)) {
        err << "keycard: cannot save " << *args.file << ": " << *error << "\n";
        return kExitFailed;
    }
    return 0;
}

int RunCheckCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (!args.operands.empty()) return UsageError(err, "check takes no argument '" + args.operands.front() + "'");
    if (args.file) return RunCheck(*args.file, out, err);
    const KeyFileFromSettings found = FindKeyFileFromSettings(args.registry);
    if (!found.file) {
        err << "keycard: " << found.problem << "; give the key file with --file PATH\n";
        return kExitUsage;
    }
    // The game's own key file may not exist yet: then the game uses its defaults, and so does the check.
    return RunCheckOfGameKeyFile(*found.file, out, err);
}

// The exit code of a command whose output is complete; a failure to write it (a full disk, a closed pipe) fails
// the command, so that a script does not take a cut-off listing for the whole one.
int Finish(int exitCode, std::ostream& out, std::ostream& err) {
    if (out.flush()) return exitCode;
    err << "keycard: cannot write the output\n";
    return exitCode == 0 ? kExitFailed : exitCode;
}

}  // namespace

CommandLineResult RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return {};
    const std::string& first = args.front();
    if (first == "--registry") {
        if (args.size() != 2) return {UsageError(err, "--registry needs exactly one path"), {}};
        return {std::nullopt, args[1]};
    }
    if (first == "--help" || first == "-h") {
        out << kUsage;
        return {Finish(0, out, err), {}};
    }
    if (first == "--version") {
        out << "keycard " << KEYCARD_VERSION << "\n";
        return {Finish(0, out, err), {}};
    }
    if (first == "dump" || first == "set" || first == "check") {
        std::string problem;
        const auto parsed = ParseSubcommand(args, problem);
        if (!parsed) return {UsageError(err, problem), {}};
        if (first == "dump") return {Finish(RunDump(*parsed, out, err), out, err), {}};
        if (first == "set") return {RunSet(*parsed, err), {}};
        return {Finish(RunCheckCommand(*parsed, out, err), out, err), {}};
    }
    return {UsageError(err, "unknown command '" + first + "'"), {}};
}

}  // namespace keycard
