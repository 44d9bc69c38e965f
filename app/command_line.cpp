#include "app/command_line.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string_view>

#include "app/grid_command.h"
#include "app/history_command.h"
#include "app/import_command.h"
#include "app/key_file_command.h"
#include "app/key_file_path.h"
#include "app/language.h"
#include "app/terminal_text.h"
#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "check/check_command.h"
#include "keyfile/gbk_text.h"
#include "keyfile/hotkey_table.h"

namespace keycard {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: keycard [--lang zh_CN|en] [--registry PATH] [--file PATH]\n"
    "       keycard dump --file PATH [--raw | --positions]\n"
    "       keycard set --file PATH SECTION.KEY=VALUE...\n"
    "       keycard check [--file PATH] [--registry PATH]\n"
    "       keycard grid --layout qwerty|qwertz|azerty|KEYS [--keep-tips] [--reset-positions] [--file PATH]\n"
    "                    [--registry PATH]\n"
    "       keycard import --from OTHER [--file PATH] [--registry PATH]\n"
    "       keycard history [--file PATH] [--registry PATH]\n"
    "       keycard restore N|bak [--file PATH] [--registry PATH]\n"
    "       keycard --help | --version\n"
    "\n"
    "  --lang        the language of the window and of check's report (default: the system's)\n"
    "  (no command)  open the editor window; --registry PATH keeps the game settings in PATH,\n"
    "                --file PATH edits that key file instead of the one the game's settings name\n"
    "  dump          print the 403 commands as loaded from the key file, one per line, tab-separated:\n"
    "                number, section, Hotkey, Tip, UnHotkey, UnTip, ResearchHotkey, ResearchTip,\n"
    "                ReviveTip, AwakenTip; \\\\, \\t, \\r and \\n escaped, every other control byte as \\xNN.\n"
    "                The file's GBK text is printed as UTF-8, a byte that is no GBK character as \\xNN;\n"
    "                --raw prints the file's own GBK bytes instead; --positions prints number, section and\n"
    "                where each command's buttons stand: Buttonpos, Unbuttonpos, Researchbuttonpos as X,Y\n"
    "                (column 0-3, row 0-2), - where the command has no such button\n"
    "  set           change values and save the key file as the editor's save button does; values are\n"
    "                taken as UTF-8 and stored as GBK, and one holding a character GBK cannot store\n"
    "                (or no valid UTF-8) is refused with nothing written; KEY may also be Buttonpos,\n"
    "                Unbuttonpos or Researchbuttonpos with the value X,Y\n"
    "  check         report every command card whose buttons share a hot key (exit 1 when one does);\n"
    "                without --file, the key file the editor would open from the game's settings\n"
    "  grid          give every button the key of its card slot on a keyboard grid and save; KEYS is the\n"
    "                card's twelve keys row by row (e.g. QWERASDFZXCV); tips follow unless --keep-tips;\n"
    "                each button takes the key of the slot where it stands; --reset-positions first puts\n"
    "                every button back at its default position\n"
    "  import        take the hot keys and tips of the 403 commands from the key file OTHER\n"
    "  history       list the earlier versions of the key file, newest first: number, time, size; then\n"
    "                the backup as bak\n"
    "  restore       put version N (or the backup) back in place of the key file; the file as it is\n"
    "                becomes a version first\n"
    "  set, grid, import and restore keep the key file as it was before keycard first changed it in\n"
    "  PATH.bak, and every version it replaces in ~/.local/share/keycard/history (the newest 20)\n";

int UsageError(std::ostream& err, const std::string& reason) {
    err << "keycard: " << reason << "\n" << kUsage;
    return kExitUsage;
}

// An option followed by its value, and what that value is ("a path").
struct ValueOption {
    std::string_view name;
    std::string_view value;
};

// What a subcommand takes besides its operands: options with a value, each at most once, and flags.
struct SubcommandOptions {
    std::string_view name;
    bool gameKeyFileByDefault;  // works on the game's own key file without --file, and takes --registry PATH
    std::vector<ValueOption> valueOptions;
    std::vector<std::string_view> flags;
};

const std::vector<SubcommandOptions>& Subcommands() {
    static const std::vector<SubcommandOptions> subcommands{
        {"dump", false, {}, {"--raw", "--positions"}},
        {"set", false, {}, {}},
        {"check", true, {}, {}},
        {"grid", true, {{"--layout", "a layout"}}, {"--keep-tips", "--reset-positions"}},
        {"import", true, {{"--from", "a path"}}, {}},
        {"history", true, {}, {}},
        {"restore", true, {}, {}},
    };
    return subcommands;
}

const SubcommandOptions* FindSubcommand(std::string_view name) {
    for (const SubcommandOptions& subcommand : Subcommands()) {
        if (subcommand.name == name) return &subcommand;
    }
    return nullptr;
}

// The arguments after a subcommand: its options and flags anywhere, everything else in order.
struct SubcommandArgs {
    std::map<std::string, std::string, std::less<>> values;  // of the subcommand's value options
    std::set<std::string, std::less<>> flags;
    std::vector<std::string> operands;

    std::optional<std::string> value(std::string_view option) const {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool flag(std::string_view name) const { return flags.contains(name); }
    std::optional<std::string> file() const { return value("--file"); }
    std::optional<std::string> registry() const { return value("--registry"); }
};

std::optional<SubcommandArgs> ParseSubcommand(const SubcommandOptions& subcommand, const std::vector<std::string>& args,
                                              std::string& problem) {
    std::vector<ValueOption> valueOptions = subcommand.valueOptions;
    valueOptions.push_back({"--file", "a path"});
    if (subcommand.gameKeyFileByDefault) valueOptions.push_back({"--registry", "a path"});
    SubcommandArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (std::find(subcommand.flags.begin(), subcommand.flags.end(), arg) != subcommand.flags.end()) {
            if (!parsed.flags.insert(arg).second) {
                problem = arg + " given twice";
                return std::nullopt;
            }
            continue;
        }
        const auto option = std::find_if(valueOptions.begin(), valueOptions.end(),
                                         [&](const ValueOption& known) { return known.name == arg; });
        if (option == valueOptions.end()) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (parsed.values.contains(arg) || i + 1 == args.size()) {
            problem = arg + (parsed.values.contains(arg) ? " given twice" : " needs " + std::string(option->value));
            return std::nullopt;
        }
        parsed.values[arg] = args[++i];
    }
    if (!parsed.file() && !subcommand.gameKeyFileByDefault) {
        problem = args[0] + " needs --file PATH";
        return std::nullopt;
    }
    return parsed;
}

// A usage error for the first operand of a subcommand that takes none.
std::optional<int> RefuseOperands(const SubcommandArgs& args, std::string_view subcommand, std::ostream& err) {
    if (args.operands.empty()) return std::nullopt;
    return UsageError(err, std::string(subcommand) + " takes no argument '" + args.operands.front() + "'");
}

void PrintPositions(const HotkeyTable& table, std::ostream& out) {
    for (int c = 0; c < static_cast<int>(table.size()); ++c) {
        out << c << '\t' << table[c].sectionName;
        for (const PositionInfo& info : kPositions) {
            const int slot = ResolvedPosition(table, c, info.position);
            out << '\t' << (slot >= 0 ? FormatCardPosition(slot) : "-");
        }
        out << '\n';
    }
}

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (const std::optional<int> refused = RefuseOperands(args, "dump", err)) return *refused;
    const bool raw = args.flag("--raw");
    std::optional<std::string> readError;
    const HotkeyTable table = LoadHotkeyTable(*args.file(), readError);
    if (readError) {
        err << "keycard: cannot read " << *args.file() << ": " << *readError << "\n";
        return kExitFailed;
    }
    if (args.flag("--positions")) {
        if (raw) return UsageError(err, "dump takes --raw or --positions, not both");
        PrintPositions(table, out);
        return 0;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        out << i << '\t' << EscapeForTerminal(table[i].sectionName, raw);
        for (const std::string& value : table[i].values) out << '\t' << EscapeForTerminal(value, raw);
        out << '\n';
    }
    return 0;
}

struct Assignment {
    int command;
    std::optional<Field> field;  // a value; without one, the position
    std::string value;
    Position position = Position::Button;
    int slot = kNoPosition;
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
    std::string why;
    const std::optional<std::string> gbk = ArgumentToGbk(std::string_view(text).substr(equals + 1), why);
    if (!gbk) {
        problem = "the value of " + section + "." + key + " " + why;
        return std::nullopt;
    }
    const std::string& value = *gbk;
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
    for (const PositionInfo& info : kPositions) {
        if (!EqualIgnoringAsciiCase(info.key, key)) continue;
        const int slot = ParseCardPosition(value);
        if (slot < 0) {
            problem = section + "." + key + " takes X,Y: column 0-3, row 0-2";
            return std::nullopt;
        }
        return Assignment{*command, std::nullopt, {}, info.position, slot};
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
    const auto assign = [&](HotkeyTable& table) {
        for (Assignment& assignment : assignments) {
            CommandRecord& record = table[static_cast<std::size_t>(assignment.command)];
            if (assignment.field) {
                record.value(*assignment.field) = std::move(assignment.value);
            } else {
                record.position(assignment.position) = static_cast<std::int8_t>(assignment.slot);
            }
            record.modified = true;
        }
        return static_cast<int>(assignments.size());
    };
    return EditKeyFile(*args.file(), assign, err) ? 0 : kExitFailed;
}

// The key file given with --file, else the game's from the settings; nullopt when the settings name none.
std::optional<std::string> KeyFileOf(const SubcommandArgs& args, std::ostream& err) {
    if (std::optional<std::string> given = args.file()) return given;
    KeyFileFromSettings found = FindKeyFileFromSettings(args.registry());
    if (!found.file) err << "keycard: " << found.problem << "; give the key file with --file PATH\n";
    return std::move(found.file);
}

int RunCheckCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, Language language) {
    if (const std::optional<int> refused = RefuseOperands(args, "check", err)) return *refused;
    if (args.file()) return RunCheck(*args.file(), out, err, language);
    const std::optional<std::string> file = KeyFileOf(args, err);
    if (!file) return kExitUsage;
    // The game's own key file may not exist yet: then the game uses its defaults, and so does the check.
    return RunCheckOfGameKeyFile(*file, out, err, language);
}

int RunGridCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (const std::optional<int> refused = RefuseOperands(args, "grid", err)) return *refused;
    const std::optional<std::string> layout = args.value("--layout");
    if (!layout) return UsageError(err, "grid needs --layout");
    std::string problem;
    const std::optional<GridKeys> keys = ParseGridLayout(*layout, problem);
    if (!keys) return UsageError(err, problem);
    const std::optional<std::string> file = KeyFileOf(args, err);
    if (!file) return kExitUsage;
    return RunGrid(*file, *keys, {.keepTips = args.flag("--keep-tips"), .resetPositions = args.flag("--reset-positions")},
                   out, err);
}

int RunImportCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (const std::optional<int> refused = RefuseOperands(args, "import", err)) return *refused;
    const std::optional<std::string> from = args.value("--from");
    if (!from) return UsageError(err, "import needs --from OTHER");
    const std::optional<std::string> file = KeyFileOf(args, err);
    if (!file) return kExitUsage;
    return RunImport(*file, *from, out, err);
}

int RunHistoryCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (const std::optional<int> refused = RefuseOperands(args, "history", err)) return *refused;
    const std::optional<std::string> file = KeyFileOf(args, err);
    if (!file) return kExitUsage;
    return RunHistory(*file, out, err);
}

int RunRestoreCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    if (args.operands.size() != 1) return UsageError(err, "restore needs one version: a number from keycard history, or bak");
    const std::optional<std::string> file = KeyFileOf(args, err);
    if (!file) return kExitUsage;
    return RunRestore(*file, args.operands.front(), out, err);
}

// The exit code of a command whose output is complete; a failure to write it (a full disk, a closed pipe) fails
// the command, so that a script does not take a cut-off listing for the whole one.
int Finish(int exitCode, std::ostream& out, std::ostream& err) {
    if (out.flush()) return exitCode;
    err << "keycard: cannot write the output\n";
    return exitCode == 0 ? kExitFailed : exitCode;
}

// The result of a command that ran (or was refused) without opening the window.
CommandLineResult Exit(int exitCode) {
    CommandLineResult result;
    result.exitCode = exitCode;
    return result;
}

// "--registry PATH" and "--file PATH", each at most once, in any order: the window's options.
CommandLineResult ParseWindowOptions(const std::vector<std::string>& args, Language language, std::ostream& err) {
    CommandLineResult result;
    result.language = language;
    bool registryGiven = false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const bool isRegistry = args[i] == "--registry";
        if (!isRegistry && args[i] != "--file") return Exit(UsageError(err, "unexpected argument '" + args[i] + "'"));
        if (i + 1 == args.size()) return Exit(UsageError(err, args[i] + " needs a path"));
        if (isRegistry ? registryGiven : result.keyFile.has_value()) {
            return Exit(UsageError(err, args[i] + " given twice"));
        }
        if (isRegistry) {
            registryGiven = true;
            result.registryPath = args[i + 1];
        } else {
            result.keyFile = args[i + 1];
        }
    }
    return result;
}

}  // namespace

CommandLineResult RunCommandLine(const std::vector<std::string>& allArgs, std::ostream& out, std::ostream& err,
                                 Language systemLanguage) {
    Language language = systemLanguage;
    std::vector<std::string> args = allArgs;
    if (!args.empty() && args.front() == "--lang") {
        const std::optional<Language> chosen = args.size() > 1 ? ParseLanguageName(args[1]) : std::nullopt;
        if (!chosen) return Exit(UsageError(err, "--lang takes zh_CN or en"));
        language = *chosen;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return {std::nullopt, {}, {}, language};
    const std::string& first = args.front();
    if (first == "--registry" || first == "--file") return ParseWindowOptions(args, language, err);
    if (first == "--help" || first == "-h") {
        out << kUsage;
        return Exit(Finish(0, out, err));
    }
    if (first == "--version") {
        out << "keycard " << KEYCARD_VERSION << "\n";
        return Exit(Finish(0, out, err));
    }
    if (const SubcommandOptions* subcommand = FindSubcommand(first)) {
        std::string problem;
        const auto parsed = ParseSubcommand(*subcommand, args, problem);
        if (!parsed) return Exit(UsageError(err, problem));
        if (first == "dump") return Exit(Finish(RunDump(*parsed, out, err), out, err));
        if (first == "set") return Exit(RunSet(*parsed, err));
        if (first == "grid") return Exit(Finish(RunGridCommand(*parsed, out, err), out, err));
        if (first == "import") return Exit(Finish(RunImportCommand(*parsed, out, err), out, err));
        if (first == "history") return Exit(Finish(RunHistoryCommand(*parsed, out, err), out, err));
        if (first == "restore") return Exit(Finish(RunRestoreCommand(*parsed, out, err), out, err));
        return Exit(Finish(RunCheckCommand(*parsed, out, err, language), out, err));
    }
    return Exit(UsageError(err, "unknown command '" + first + "'"));
}

}  // namespace keycard
