#include "app/command_line.h"

#include <ostream>

#include "app/key_file_path.h"
#include "catalog/command_catalog.h"
#include "check/check_command.h"
#include "keyfile/atomic_file.h"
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

void WriteEscaped(std::ostream& out, const std::string& value) {
    for (char c : value) {
        switch (c) {
            case '\\': out << "\\\\"; break;
            case '\t': out << "\\t"; break;
            case '\r': out << "\\r"; break;
            case '\n': out << "\\n"; break;
            default: out << c;
        }
    }
}

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (!args.operands.empty()) return UsageError(err, "dump takes no argument '" + args.operands.front() + "'");
    if (const auto error = ReadWholeFile(*args.file).error) {
        err << "keycard: cannot read " << *args.file << ": " << *error << "\n";
        return kExitFailed;
    }
    const HotkeyTable table = LoadHotkeyTable(*args.file);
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
    return RunCheck(*found.file, out, err);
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
        return {0, {}};
    }
    if (first == "--version") {
        out << "keycard " << KEYCARD_VERSION << "\n";
        return {0, {}};
    }
    if (first == "dump" || first == "set" || first == "check") {
        std::string problem;
        const auto parsed = ParseSubcommand(args, problem);
        if (!parsed) return {UsageError(err, problem), {}};
        if (first == "dump") return {RunDump(*parsed, out, err), {}};
        if (first == "set") return {RunSet(*parsed, err), {}};
        return {RunCheckCommand(*parsed, out, err), {}};
    }
    return {UsageError(err, "unknown command '" + first + "'"), {}};
}

}  // namespace keycard
