/*
 * Reads the program's arguments and either runs one subcommand, which writes to out and err and
 * returns an exit code, or hands back the options for the editor window. RunCommandLine first
 * takes --lang out of the arguments to pick the message language, then dispatches on the first
 * argument: window options, help, version, or one of the subcommands listed in Subcommands.
 * ParseSubcommand turns the rest of the line into a SubcommandArgs, which the matching Run
 * function reads. Usage errors exit with 2 and print one line plus a pointer to the help; other
 * failures exit with 1. Finish turns an output that could not be written into a failure.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string_view>

#include "app/command_line_texts.h"
#include "app/grid_command.h"
#include "app/history_command.h"
#include "app/import_command.h"
#include "app/key_file_command.h"
#include "app/key_file_path.h"
#include "app/ui_language.h"
#include "app/terminal_text.h"
#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "check/check_command.h"
#include "keyfile/atomic_file.h"
#include "keyfile/gbk_text.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/profile_file.h"

namespace keycard {

namespace {

// A command that ran but failed, such as a file that could not be read.
constexpr int kExitFailed = 1;
// Wrong arguments, as well as a value that set cannot store in the file's encoding.
constexpr int kExitUsage = 2;

// Printed as it stands for --help, in English whatever --lang chooses.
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
    "  --lang        the language of the window and of the commands' messages (default: the system's);\n"
    "                anywhere on the line, also as --lang=en\n"
    "  (no command)  open the editor window; --registry PATH keeps the game settings in PATH,\n"
    "                --file PATH edits that key file instead of the one the game's settings name\n"
    "  key files     GBK, or UTF-8 when the file starts with a byte-order mark or is valid UTF-8 holding\n"
    "                a multi-byte character but no valid GBK; a save keeps the file's encoding. A --file\n"
    "                or --from PATH that is missing names the file of that name in other letter case\n"
    "  dump          print the 403 commands as loaded from the key file, one per line, tab-separated:\n"
    "                number, section, Hotkey, Tip, UnHotkey, UnTip, ResearchHotkey, ResearchTip,\n"
    "                ReviveTip, AwakenTip; \\\\, \\t, \\r and \\n escaped, every other control byte as \\xNN.\n"
    "                The file's text is printed as UTF-8, a byte that is no character as \\xNN;\n"
    "                --raw prints the file's own GBK or UTF-8 bytes instead; --positions prints number,\n"
    "                section and where each command's buttons stand: Buttonpos, Unbuttonpos,\n"
    "                Researchbuttonpos as X,Y (column 0-3, row 0-2), - where it has no such button\n"
    "  set           change values and save the key file as the editor's save button does; values are\n"
    "                taken as UTF-8 and stored in the file's encoding, and one holding a character it\n"
    "                cannot store (or no valid UTF-8) is refused with nothing written. A value in quotes\n"
    "                is the text inside them. A hot key is one letter A-Z or digit per level, at most\n"
    "                three levels separated by commas, or a key code such as 512. KEY may also be\n"
    "                Buttonpos, Unbuttonpos or Researchbuttonpos with the value X,Y\n"
    "  check         report every command card whose buttons share a hot key (exit 1 when one does);\n"
    "                without --file, the key file the editor would open from the game's settings\n"
    "  grid          give every button the key of its card slot on a keyboard grid and save; KEYS is the\n"
    "                card's twelve keys row by row (e.g. QWERASDFZXCV); tips follow unless --keep-tips;\n"
    "                each button takes the key of the slot where it stands; --reset-positions first puts\n"
    "                every button back at its default position\n"
    "  import        take the hot keys, tips and positions of the 403 commands from the key file OTHER,\n"
    "                converted into the key file's encoding; values it cannot hold are left out and named\n"
    "  history       list the earlier versions of the key file, newest first: number, time, size; then\n"
    "                the backup as bak\n"
    "  restore       put version N (or the backup) back in place of the key file; the file as it is\n"
    "                becomes a version first\n"
    "  set, grid, import and restore keep the key file as it was before keycard first changed it in\n"
    "  PATH.bak, and every version it replaces in ~/.local/share/keycard/history (the newest 20)\n";

// One line of reason and where to read more: the whole help would bury the reason.
int UsageError(std::ostream& err, const QString& reason, const CommandLineTexts& say) {
    // The reason first, then one translated line pointing to --help, and the usage exit code,
    // which callers return directly.
    PrintError(err, reason);
    err << say(QT_TRANSLATE_NOOP("keycard::CommandLine", "详见 keycard --help")).toStdString() << "\n";
    return kExitUsage;
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// An option followed by its value, and the message when the value is missing.
struct ValueOption {
    // The option as typed, and the untranslated message with %1 for the option, shown when no
    // value follows it.
    std::string_view name;
    const char* missingValue;
};

// Shared by --file, --registry and --from.
constexpr const char* kNeedsPath = QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 后面需要一个路径");

// What a subcommand takes besides its operands: options with a value, each at most once, and flags.
struct SubcommandOptions {
    std::string_view name;
    bool gameKeyFileByDefault;  // works on the game's own key file without --file, and takes --registry PATH
    std::vector<ValueOption> valueOptions;
    std::vector<std::string_view> flags;
};

const std::vector<SubcommandOptions>& Subcommands() {
    // Built once on first use. Names must be unique, since FindSubcommand returns the first match.
    static const std::vector<SubcommandOptions> subcommands{
        {"dump", false, {}, {"--raw", "--positions"}},
        {"set", false, {}, {}},
        {"check", true, {}, {}},
        {"grid", true, {{"--layout", QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 后面需要一个网格")}},
         {"--keep-tips", "--reset-positions"}},
        {"import", true, {{"--from", kNeedsPath}}, {}},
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

// A path the user typed that names no file, while a file of the same name in other letter case is there: that
// file, as the game would read it on Windows.
std::string ExistingSpellingOf(const std::string& path) {
    // LocateKeyFile is given no directory hint. When it finds nothing, the path comes back exactly
    // as typed, so a later read reports the missing file.
    return LocateKeyFile(path, std::nullopt).value_or(path);
}

// The arguments after a subcommand: its options and flags anywhere, everything else in order.
struct SubcommandArgs {
    // std::less<> lets value and flag look things up by string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> values;  // of the subcommand's value options
    std::set<std::string, std::less<>> flags;
    std::vector<std::string> operands;

    std::optional<std::string> value(std::string_view option) const {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool flag(std::string_view name) const { return flags.contains(name); }
    std::optional<std::string> file() const {
        const std::optional<std::string> given = value("--file");
        // The letter-case lookup runs again at each call, on the path as given.
        return given ? std::optional<std::string>(ExistingSpellingOf(*given)) : std::nullopt;
    }
    std::optional<std::string> registry() const { return value("--registry"); }
};

// args[0] is the subcommand's name, so parsing starts at index 1. Flags are matched first, then
// value options, and anything else (an unknown --word included) becomes an operand. For example,
// "grid --layout qwerty --keep-tips x" gives values {--layout: qwerty}, flags {--keep-tips} and
// operands {x}.
std::optional<SubcommandArgs> ParseSubcommand(const SubcommandOptions& subcommand, const std::vector<std::string>& args,
                                              QString& problem, const CommandLineTexts& say) {
    std::vector<ValueOption> valueOptions = subcommand.valueOptions;
    // Every subcommand takes --file. --registry is accepted only by those that fall back to the
    // game's settings.
    valueOptions.push_back({"--file", kNeedsPath});
    if (subcommand.gameKeyFileByDefault) valueOptions.push_back({"--registry", kNeedsPath});
    const char* const givenTwice = QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 重复给出");
    SubcommandArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (std::find(subcommand.flags.begin(), subcommand.flags.end(), arg) != subcommand.flags.end()) {
            if (!parsed.flags.insert(arg).second) {
                problem = say(givenTwice).arg(ToQString(arg));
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
        // A repeated option is reported as given twice. An option that is the last argument is
        // reported with its own missing-value message.
        if (parsed.values.contains(arg) || i + 1 == args.size()) {
            problem = say(parsed.values.contains(arg) ? givenTwice : option->missingValue).arg(ToQString(arg));
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like, so "--file --raw" names
        // a file called --raw. ++i skips it.
        parsed.values[arg] = args[++i];
    }
    // dump and set have no settings to fall back on, so they need --file.
    if (!parsed.value("--file") && !subcommand.gameKeyFileByDefault) {
        problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 需要 --file PATH")).arg(ToQString(args[0]));
        return std::nullopt;
    }
    return parsed;
}

// A usage error for the first operand of a subcommand that takes none.
std::optional<int> RefuseOperands(const SubcommandArgs& args, std::string_view subcommand, std::ostream& err,
                                  const CommandLineTexts& say) {
    // nullopt means there are no operands and the caller carries on. Otherwise the caller returns
    // the usage exit code given here.
    if (args.operands.empty()) return std::nullopt;
    return UsageError(err,
                      say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 不接受参数“%2”"))
                          .arg(ToQString(std::string(subcommand)), ToQString(args.operands.front())),
                      say);
}

void PrintPositions(const HotkeyTable& table, std::ostream& out) {
    // One line per command: number, section, then for each kPositions entry the resolved slot as
    // X,Y, or "-" when ResolvedPosition gives a negative slot.
    for (int c = 0; c < static_cast<int>(table.size()); ++c) {
        out << c << '\t' << table[c].sectionName;
        for (const PositionInfo& info : kPositions) {
            const int slot = ResolvedPosition(table, c, info.position);
            out << '\t' << (slot >= 0 ? FormatCardPosition(slot) : "-");
        }
        out << '\n';
    }
}

int RunDump(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    if (const std::optional<int> refused = RefuseOperands(args, "dump", err, say)) return *refused;
    const bool raw = args.flag("--raw");
    // The two flags select different listings, so asking for both is a usage error.
    if (raw && args.flag("--positions")) {
        return UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "dump 只接受 --raw 或 --positions 之一")),
                          say);
    }
    // file() holds a value here, since ParseSubcommand refuses dump without --file.
    const FileContents file = ReadWholeFile(*args.file());
    if (file.error) {
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法读取 %1：%2"))
                            .arg(ToQString(*args.file()), ToQString(*file.error)));
        return kExitFailed;
    }
    const HotkeyTable table = LoadHotkeyTable(file);
    if (args.flag("--positions")) {
        PrintPositions(table, out);
        return 0;
    }
    // The encoding is detected from the raw bytes so that EscapeForTerminal can print the text as
    // UTF-8, unless raw keeps the file's own bytes.
    const TextEncoding encoding = DetectEncoding(file.bytes);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Tab-separated, in the order of each record's values, with escaping so that a value's own
        // tabs and line ends cannot break the columns.
        out << i << '\t' << EscapeForTerminal(table[i].sectionName, encoding, raw);
        for (const std::string& value : table[i].values) out << '\t' << EscapeForTerminal(value, encoding, raw);
        out << '\n';
    }
    return 0;
}

struct Assignment {
    int command;
    // field selects the case. When it is nullptr, position and slot carry the change and value is
    // unused.
    const FieldInfo* field;  // a value; nullptr for a position
    std::string name;        // SECTION.KEY as given
    std::string value;       // UTF-8, its quotes taken off
    Position position = Position::Button;
    int slot = kNoPosition;
};

bool IsKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// One letter or digit per level, at most three levels; or the number of a key (512 is Escape); or no key.
bool IsHotkeyValue(std::string_view value) {
    // All digits is a key code. The empty value also passes, which means no key.
    if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    // Letters and commas alternate, so a valid value has odd length up to 5. "Q,W,E" passes, "QW"
    // fails at this point, and lower-case letters pass because the caller upper-cases them.
    if (value.size() > 5 || value.size() % 2 == 0) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i % 2 == 0 ? !IsKeyCharacter(value[i]) : value[i] != ',') return false;
    }
    return true;
}

// "SECTION.KEY=VALUE": a known command and key, a value on one line that the key takes.
std::optional<Assignment> ParseAssignment(const std::string& text, QString& problem, const CommandLineTexts& say) {
    const std::size_t equals = text.find('=');
    // The last dot before the '=', so dots inside the value do not matter. For "Cmd.Hotkey=Q", dot
    // is 3 and equals is 10.
    const std::size_t dot = text.rfind('.', equals);
    // Rejects a missing '=' or '.', an empty section (dot at 0) and an empty key (dot directly
    // before '=').
    if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 == equals) {
        problem =
            say(QT_TRANSLATE_NOOP("keycard::CommandLine", "应为 SECTION.KEY=VALUE，却是“%1”")).arg(ToQString(text));
        return std::nullopt;
    }
    const std::string section = text.substr(0, dot);
    const std::string key = text.substr(dot + 1, equals - dot - 1);
    const std::string name = section + "." + key;
    const std::optional<int> command = FindCommandBySection(section);
    if (!command) {
        problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine", "未知的节“%1”")).arg(ToQString(section));
        return std::nullopt;
    }
    const auto info = std::find_if(kFields.begin(), kFields.end(),
                                   [&](const FieldInfo& field) { return EqualIgnoringAsciiCase(field.keyRead, key); });
    // Keys are compared ignoring ASCII case. Position keys are checked before value keys, so a
    // match in kPositions always makes a position assignment.
    const auto place = std::find_if(kPositions.begin(), kPositions.end(),
                                    [&](const PositionInfo& position) { return EqualIgnoringAsciiCase(position.key, key); });
    if (place != kPositions.end()) {
        // The X,Y text may be quoted like any other value. ParseCardPosition gives a negative slot
        // for anything outside columns 0-3 and rows 0-2.
        const int slot = ParseCardPosition(UnquotedValue(std::string_view(text).substr(equals + 1)));
        if (slot < 0) {
            problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 的值应为 X,Y：列 0-3，行 0-2")).arg(ToQString(name));
            return std::nullopt;
        }
        return Assignment{*command, nullptr, name, {}, place->position, slot};
    }
    if (info == kFields.end()) {
        problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine", "未知的键“%1”")).arg(ToQString(key));
        return std::nullopt;
    }
    // Quoted as in the key file, a value is the text inside its quotes.
    const std::string value(UnquotedValue(std::string_view(text).substr(equals + 1)));
    // A line break would end the line in the key file and split the value.
    if (value.find_first_of("\r\n") != std::string::npos) {
        problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 的值含有换行")).arg(ToQString(name));
        return std::nullopt;
    }
    // A hot-key field needs the key pattern and a length below the field's capacity. Over-long
    // tips, by contrast, are cut later.
    if (info->upperCased && (!IsHotkeyValue(value) || value.size() >= info->capacity)) {
        problem = say(QT_TRANSLATE_NOOP("keycard::CommandLine",
                                        "%1 的值“%2”不是热键：每级一个字母 A-Z 或数字，最多三级，以逗号分隔；"
                                        "或一个按键代码，如 512"))
                      .arg(ToQString(name), ToQString(value));
        return std::nullopt;
    }
    return Assignment{*command, &*info, name, value};
}

int RunSet(const SubcommandArgs& args, std::ostream& err, const CommandLineTexts& say) {
    // set without any assignment has nothing to do and is a usage error.
    if (args.operands.empty()) {
        return UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "set 至少需要一个 SECTION.KEY=VALUE")), say);
    }
    std::vector<Assignment> assignments;
    // Every operand is parsed before the file is touched, so one bad operand leaves the file
    // unwritten.
    for (const std::string& operand : args.operands) {
        QString problem;
        auto assignment = ParseAssignment(operand, problem, say);
        if (!assignment) return UsageError(err, problem, say);
        assignments.push_back(std::move(*assignment));
    }
    // The arguments are UTF-8; the values go into the file in its own encoding, or nothing is written.
    bool refused = false;
    // EditKeyFile calls this with the loaded table and the file's encoding. Returning nullopt
    // aborts the save, and a count reports how many changes were made.
    const TableEdit assign = [&](HotkeyTable& table, TextEncoding encoding) -> std::optional<int> {
        for (const Assignment& assignment : assignments) {
            CommandRecord& record = table[static_cast<std::size_t>(assignment.command)];
            // Marks the record as changed whether the change is a position or a value.
            record.modified = true;
            if (!assignment.field) {
                record.position(assignment.position) = static_cast<std::int8_t>(assignment.slot);
                continue;
            }
            std::string character;
            // On failure, character holds the character the encoding cannot store. An empty
            // character means the argument was not valid UTF-8, which picks between the two
            // messages.
            const std::optional<std::string> value = ArgumentIn(assignment.value, encoding, character);
            if (!value) {
                refused = true;
                const QString problem =
                    character.empty() ? say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 的值不是有效的 UTF-8"))
                                            .arg(ToQString(assignment.name))
                                      : say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 的值含有 %2，%3 无法存储"))
                                            .arg(ToQString(assignment.name), ToQString(character),
                                                 QString::fromLatin1(EncodingName(encoding)));
                UsageError(err, problem, say);
                return std::nullopt;
            }
            // Cut to the field's capacity in the file's encoding before it is stored.
            const std::string cut = CutToCapacity(*value, assignment.field->capacity, encoding);
            record.value(assignment.field->field) = assignment.field->upperCased ? UpperCaseAscii(cut) : cut;
        }
        return static_cast<int>(assignments.size());
    };
    // set writes only to err, so it does not go through Finish. refused tells an encoding refusal
    // (usage error) apart from a failed read or write.
    if (EditKeyFile(*args.file(), assign, err, say)) return 0;
    return refused ? kExitUsage : kExitFailed;
}

// The key file given with --file, else the game's from the settings; nullopt when the settings name none.
std::optional<std::string> KeyFileOf(const SubcommandArgs& args, std::ostream& err, const CommandLineTexts& say) {
    // An explicit --file always wins, and --registry is then not consulted.
    if (std::optional<std::string> given = args.file()) return given;
    KeyFileFromSettings found = FindKeyFileFromSettings(args.registry());
    if (!found.file) {
        // The settings' problem is printed with a hint to give --file. Callers turn the empty
        // result into the usage exit code.
        PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1；请用 --file PATH 指定热键文件"))
                            .arg(ToQString(found.problem)));
    }
    return std::move(found.file);
}

int RunCheckCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    if (const std::optional<int> refused = RefuseOperands(args, "check", err, say)) return *refused;
    // With --file the file is checked as given. Otherwise the game's file is located through its
    // settings.
    if (args.file()) return RunCheck(*args.file(), out, err, say.language());
    const std::optional<std::string> file = KeyFileOf(args, err, say);
    if (!file) return kExitUsage;
    // The game's own key file may not exist yet: then the game uses its defaults, and so does the check.
    return RunCheckOfGameKeyFile(*file, out, err, say.language());
}

int RunGridCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    if (const std::optional<int> refused = RefuseOperands(args, "grid", err, say)) return *refused;
    const std::optional<std::string> layout = args.value("--layout");
    // The layout is required and validated before the key file is looked up, so a bad grid is
    // reported even when the settings name no file.
    if (!layout) return UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "grid 需要 --layout")), say);
    std::string problem;
    const std::optional<GridKeys> keys = ParseGridLayout(*layout, problem);
    if (!keys) {
        return UsageError(err,
                          say(QT_TRANSLATE_NOOP("keycard::CommandLine",
                                                "网格“%1”无效：应为 qwerty、qwertz、azerty，或按行排列的十二个不同的键"
                                                "（字母 A-Z 或数字 0-9），如 QWERASDFZXCV"))
                              .arg(ToQString(*layout)),
                          say);
    }
    const std::optional<std::string> file = KeyFileOf(args, err, say);
    if (!file) return kExitUsage;
    // Both flags default to off when not given.
    const GridOptions options{.keepTips = args.flag("--keep-tips"), .resetPositions = args.flag("--reset-positions")};
    return RunGrid(*file, *keys, options, out, err, say);
}

int RunImportCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    if (const std::optional<int> refused = RefuseOperands(args, "import", err, say)) return *refused;
    const std::optional<std::string> from = args.value("--from");
    if (!from) return UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "import 需要 --from OTHER")), say);
    const std::optional<std::string> file = KeyFileOf(args, err, say);
    if (!file) return kExitUsage;
    // The source file gets the same letter-case lookup as --file.
    return RunImport(*file, ExistingSpellingOf(*from), out, err, say);
}

int RunHistoryCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    if (const std::optional<int> refused = RefuseOperands(args, "history", err, say)) return *refused;
    const std::optional<std::string> file = KeyFileOf(args, err, say);
    if (!file) return kExitUsage;
    return RunHistory(*file, out, err);
}

int RunRestoreCommand(const SubcommandArgs& args, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    // Exactly one operand is required: a number from history or bak, passed on as text.
    if (args.operands.size() != 1) {
        return UsageError(
            err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "restore 需要一个版本：keycard history 列出的编号，或 bak")),
            say);
    }
    const std::optional<std::string> file = KeyFileOf(args, err, say);
    if (!file) return kExitUsage;
    return RunRestore(*file, args.operands.front(), out, err);
}

// The exit code of a command whose output is complete; a failure to write it (a full disk, a closed pipe) fails
// the command, so that a script does not take a cut-off listing for the whole one.
int Finish(int exitCode, std::ostream& out, std::ostream& err, const CommandLineTexts& say) {
    // A failed flush means some output was lost.
    if (out.flush()) return exitCode;
    PrintError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "无法写出输出")));
    // An exit code that already signals failure is kept. A success becomes a failure.
    return exitCode == 0 ? kExitFailed : exitCode;
}

// The result of a command that ran (or was refused) without opening the window.
CommandLineResult Exit(int exitCode) {
    // Only the exit code is set; every other field keeps its default.
    CommandLineResult result;
    result.exitCode = exitCode;
    return result;
}

// "--registry PATH" and "--file PATH", each at most once, in any order: the window's options.
CommandLineResult ParseWindowOptions(const std::vector<std::string>& args, const CommandLineTexts& say,
                                     std::ostream& err) {
    CommandLineResult result;
    result.language = say.language();
    bool registryGiven = false;
    // Arguments are taken in pairs of option and value. "--file a --registry b" gives both, and a
    // third argument that is neither option is an unexpected argument.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const bool isRegistry = args[i] == "--registry";
        if (!isRegistry && args[i] != "--file") {
            return Exit(UsageError(
                err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "意外的参数“%1”")).arg(ToQString(args[i])), say));
        }
        // An option with nothing after it is missing its path.
        if (i + 1 == args.size()) return Exit(UsageError(err, say(kNeedsPath).arg(ToQString(args[i])), say));
        if (isRegistry ? registryGiven : result.keyFile.has_value()) {
            return Exit(UsageError(
                err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "%1 重复给出")).arg(ToQString(args[i])), say));
        }
        if (isRegistry) {
            registryGiven = true;
            result.registryPath = args[i + 1];
        } else {
            // The key file gets the letter-case lookup. The registry path is kept as typed.
            result.keyFile = ExistingSpellingOf(args[i + 1]);
        }
    }
    return result;
}

// Takes "--lang NAME" or "--lang=NAME" out of args, wherever it stands. nullopt when it names no language or
// comes twice; language is left as it was when there is none.
bool TakeLanguage(std::vector<std::string>& args, Language& language) {
    bool taken = false;
    // i only moves on past arguments that are not --lang. After an erase, the next argument moves
    // into position i and is examined there.
    for (std::size_t i = 0; i < args.size();) {
        std::optional<std::string> name;
        std::size_t used = 1;
        if (args[i] == "--lang") {
            if (i + 1 < args.size()) name = args[i + 1];
            // "--lang" as the last argument leaves name empty, which is refused below.
            used = 2;
        } else if (args[i].starts_with("--lang=")) {
            name = args[i].substr(7);
        } else {
            ++i;
            continue;
        }
        const std::optional<Language> chosen = name ? ParseLanguageName(*name) : std::nullopt;
        // A second --lang is refused even when it names the same language.
        if (!chosen || taken) return false;
        language = *chosen;
        taken = true;
        // ["dump", "--lang=en", "--file", "x"] becomes ["dump", "--file", "x"].
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(std::min(i + used, args.size())));
    }
    return true;
}

}  // namespace

CommandLineResult RunCommandLine(const std::vector<std::string>& allArgs, std::ostream& out, std::ostream& err,
                                 Language systemLanguage) {
    Language language = systemLanguage;
    std::vector<std::string> args = allArgs;
    const bool languageTaken = TakeLanguage(args, language);
    // Built after the language is chosen, so even the --lang error is reported in the language
    // taken so far.
    const CommandLineTexts say(language);
    if (!languageTaken) {
        return Exit(UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "--lang 只接受一次 zh_CN 或 en")), say));
    }
    // No arguments at all opens the window in the chosen language.
    if (args.empty()) return {std::nullopt, {}, {}, language};
    const std::string& first = args.front();
    // Window options are recognised only at the start of the line. "--file x dump" fails with
    // "dump" as an unexpected argument.
    if (first == "--registry" || first == "--file") return ParseWindowOptions(args, say, err);
    if (first == "--help" || first == "-h") {
        out << kUsage;
        return Exit(Finish(0, out, err, say));
    }
    if (first == "--version") {
        // The version comes from the KEYCARD_VERSION macro set at build time.
        out << "keycard " << KEYCARD_VERSION << "\n";
        return Exit(Finish(0, out, err, say));
    }
    if (const SubcommandOptions* subcommand = FindSubcommand(first)) {
        QString problem;
        const auto parsed = ParseSubcommand(*subcommand, args, problem, say);
        if (!parsed) return Exit(UsageError(err, problem, say));
        if (first == "dump") return Exit(Finish(RunDump(*parsed, out, err, say), out, err, say));
        // set writes nothing to out, so it skips Finish.
        if (first == "set") return Exit(RunSet(*parsed, err, say));
        if (first == "grid") return Exit(Finish(RunGridCommand(*parsed, out, err, say), out, err, say));
        if (first == "import") return Exit(Finish(RunImportCommand(*parsed, out, err, say), out, err, say));
        if (first == "history") return Exit(Finish(RunHistoryCommand(*parsed, out, err, say), out, err, say));
        if (first == "restore") return Exit(Finish(RunRestoreCommand(*parsed, out, err, say), out, err, say));
        // check is the only subcommand left at this point.
        return Exit(Finish(RunCheckCommand(*parsed, out, err, say), out, err, say));
    }
    // An unknown first argument, including an unknown option, is a usage error.
    return Exit(
        UsageError(err, say(QT_TRANSLATE_NOOP("keycard::CommandLine", "未知的命令“%1”")).arg(ToQString(first)), say));
}

}  // namespace keycard
