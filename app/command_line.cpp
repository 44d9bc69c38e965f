#include "app/command_line.h"

#include <ostream>

#include "app/grid_command.h"
#include "app/import_command.h"
#include "app/key_file_command.h"
#include "app/key_file_path.h"
#include "app/language.h"
#include "app/terminal_text.h"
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
    "       keycard dump --file PATH [--raw]\n"
    "       keycard set --file PATH SECTION.KEY=VALUE...\n"
    "       keycard check [--file PATH] [--registry PATH]\n"
    "       keycard grid --layout qwerty|qwertz|azerty|KEYS [--keep-tips] [--file PATH] [--registry PATH]\n"
    "       keycard import --from OTHER [--file PATH] [--registry PATH]\n"
    "       keycard --help | --version\n"
    "\n"
    "  --lang        the language of the window and of check's report (default: the system's)\n"
    "  (no command)  open the editor window; --registry PATH keeps the game settings in PATH,\n"
    "                --file PATH edits that key file instead of the one the game's settings name\n"
    "  dump          print the 403 commands as loaded from the key file, one per line, tab-separated:\n"
    "                number, section, Hotkey, Tip, UnHotkey, UnTip, ResearchHotkey, ResearchTip,\n"
    "                ReviveTip, AwakenTip; \\\\, \\t, \\r and \\n escaped, every other control byte as \\xNN.\n"
    "                The file's GBK text is printed as UTF-8, a byte that is no GBK character as \\xNN;\n"
    "                --raw prints the file's own GBK bytes instead\n"
    "  set           change values and save the key file as the editor's save button does; values are\n"
    "                taken as UTF-8 and stored as GBK, and one holding a character GBK cannot store\n"
    "                (or no valid UTF-8) is refused with nothing written\n"
    "  check         report every command card whose buttons share a hot key (exit 1 when one does);\n"
    "                without --file, the key file the editor would open from the game's settings\n"
    "  grid          give every button the key of its card slot on a keyboard grid and save; KEYS is the\n"
    "                card's twelve keys row by row (e.g. QWERASDFZXCV); tips follow unless --keep-tips\n"
    "  import        take the hot keys and tips of the 403 commands from the key file OTHER\n"
    "  set, grid and import keep the key file as it was before keycard first changed it in PATH.bak\n";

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
    // check, grid and import work on the game's own key file unless told otherwise.
    const bool isCheck = args[0] == "check" || args[0] == "grid" || args[0] == "import";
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

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    bool raw = false;
    for (const std::string& operand : args.operands) {
        if (operand != "--raw" || raw) return UsageError(err, "dump takes no argument '" + operand + "'");
        raw = true;
    }
    std::optional<std::string> readError;
    const HotkeyTable table = LoadHotkeyTable(*args.file, readError);
    if (readError) {
        err << "keycard: cannot read " << *args.file << ": " << *readError << "\n";
        return kExitFailed;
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
            record.value(assignment.field) = std::move(assignment.value);
            record.modified = true;
        }
        return static_cast<int>(assignments.size());
    };
    return EditKeyFile(*args.file, assign, err) ? 0 : kExitFailed;
}

// The game's key file from the settings, for a command given no --file; nullopt when the settings name none.
std::optional<std::string> GameKeyFile(const SubcommandArgs& args, std::ostream& err) {
    KeyFileFromSettings found = FindKeyFileFromSettings(args.registry);
    if (!found.file) err << "keycard: " << found.problem << "; give the key file with --file PATH\n";
    return std::move(found.file);
}

int RunCheckCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, Language language) {
    if (!args.operands.empty()) return UsageError(err, "check takes no argument '" + args.operands.front() + "'");
    if (args.file) return RunCheck(*args.file, out, err, language);
    const std::optional<std::string> file = GameKeyFile(args, err);
    if (!file) return kExitUsage;
    // The game's own key file may not exist yet: then the game uses its defaults, and so does the check.
    return RunCheckOfGameKeyFile(*file, out, err, language);
}

int RunGridCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> layout;
    bool keepTips = false;
    for (std::size_t i = 0; i < args.operands.size(); ++i) {
        const std::string& operand = args.operands[i];
        if (operand == "--keep-tips") {
            keepTips = true;
        } else if (operand == "--layout" && !layout && i + 1 < args.operands.size()) {
            layout = args.operands[++i];
        } else if (operand == "--layout") {
            return UsageError(err, layout ? "--layout given twice" : "--layout needs a layout");
        } else {
            return UsageError(err, "grid takes no argument '" + operand + "'");
        }
    }
    if (!layout) return UsageError(err, "grid needs --layout");
    std::string problem;
    const std::optional<GridKeys> keys = ParseGridLayout(*layout, problem);
    if (!keys) return UsageError(err, problem);
    const std::optional<std::string> file = args.file ? args.file : GameKeyFile(args, err);
    if (!file) return kExitUsage;
    return RunGrid(*file, *keys, keepTips, out, err);
}

int RunImportCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> from;
    for (std::size_t i = 0; i < args.operands.size(); ++i) {
        const std::string& operand = args.operands[i];
        if (operand == "--from" && !from && i + 1 < args.operands.size()) {
            from = args.operands[++i];
        } else if (operand == "--from") {
            return UsageError(err, from ? "--from given twice" : "--from needs a path");
        } else {
            return UsageError(err, "import takes no argument '" + operand + "'");
        }
    }
    if (!from) return UsageError(err, "import needs --from OTHER");
    const std::optional<std::string> file = args.file ? args.file : GameKeyFile(args, err);
    if (!file) return kExitUsage;
    return RunImport(*file, *from, out, err);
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
    if (first == "dump" || first == "set" || first == "check" || first == "grid" || first == "import") {
        std::string problem;
        const auto parsed = ParseSubcommand(args, problem);
        if (!parsed) return Exit(UsageError(err, problem));
        if (first == "dump") return Exit(Finish(RunDump(*parsed, out, err), out, err));
        if (first == "set") return Exit(RunSet(*parsed, err));
        if (first == "grid") return Exit(Finish(RunGridCommand(*parsed, out, err), out, err));
        if (first == "import") return Exit(Finish(RunImportCommand(*parsed, out, err), out, err));
        return Exit(Finish(RunCheckCommand(*parsed, out, err, language), out, err));
    }
    return Exit(UsageError(err, "unknown command '" + first + "'"));
}

}  // namespace keycard
