/*
 * Tests the command line run in the test's own process: opening the window, --lang, and the dump,
 * set, check, grid and import commands, with their exit codes and everything they print. Most
 * cases go through RunKeycard, which captures both streams; a few call RunCommandLine directly to
 * pass their own streams, such as one that takes no byte. Key files are written into temporary
 * folders and read back byte for byte to show what a command changed or left alone. Exit code 0 is
 * success, 1 a file that could not be read or written or a check that found clashes, 2 a usage
 * error, and no exit code means the window opens.
 */
#include "app/command_line.h"
#include "app/command_line_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "catalog/command_record.h"
#include "keyfile/test_files.h"

namespace keycard {
namespace {

using testing::Outcome;
using testing::RunKeycard;
using testing::ReadFile;
using testing::TempDir;

// Splits on '\n' only, so the '\r' of a CRLF line stays in the line, and a final newline adds no
// empty last element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// No command gives no exit code, which the caller takes as opening the window; --registry and
// --file are passed through to it in the result.
TEST(CommandLine, WithoutACommandOpensTheWindow) {
    EXPECT_EQ(RunKeycard({}).result.exitCode, std::nullopt);
    const Outcome registry = RunKeycard({"--registry", "/tmp/hive.reg"});
    EXPECT_EQ(registry.result.exitCode, std::nullopt);
    EXPECT_EQ(registry.result.registryPath, "/tmp/hive.reg");
    EXPECT_EQ(registry.result.keyFile, std::nullopt);
    const Outcome both = RunKeycard({"--file", "/tmp/mine.txt", "--registry", "/tmp/hive.reg"});
    EXPECT_EQ(both.result.exitCode, std::nullopt);
    EXPECT_EQ(both.result.registryPath, "/tmp/hive.reg");
    EXPECT_EQ(both.result.keyFile, "/tmp/mine.txt");

    EXPECT_EQ(RunKeycard({"--help"}).result.exitCode, 0);
    const Outcome version = RunKeycard({"--version"});
    EXPECT_EQ(version.result.exitCode, 0);
    // The version line is built from the KEYCARD_VERSION macro of the build.
    EXPECT_EQ(version.out, std::string("keycard ") + KEYCARD_VERSION + "\n");
}

// A leading --lang picks the language of the window and of the check's report over the system's.
TEST(CommandLine, LangOverridesTheSystemsLanguage) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({}, out, err, Language::English).language, Language::English);
    EXPECT_EQ(RunCommandLine({"--lang", "zh_CN"}, out, err, Language::English).language, Language::Chinese);
    // This call leaves out the system language and relies on the parameter's default; --lang en
    // decides the language anyway.
    const CommandLineResult window = RunCommandLine({"--lang", "en", "--registry", "/tmp/hive.reg"}, out, err);
    EXPECT_EQ(window.exitCode, std::nullopt);
    EXPECT_EQ(window.language, Language::English);
    EXPECT_EQ(window.registryPath, "/tmp/hive.reg");
    // Choosing the window prints nothing on either stream.
    EXPECT_EQ(out.str() + err.str(), "");

    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "");
    // An empty key file checks as the defaults, whose two clashes on one card give exit code 1 and
    // an English summary as the last line.
    const Outcome english = RunKeycard({"--lang", "en", "check", "--file", path});
    EXPECT_EQ(english.result.exitCode, 1);
    EXPECT_EQ(Lines(english.out).back(), "2 hotkey clashes on 1 command card");

    // A bare --lang, an unknown language and a bare zh are each a usage error with the same
    // two-line message.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--lang"}, {"--lang", "fr"}, {"--lang", "zh"}}) {
        const Outcome bad = RunKeycard(args);
        EXPECT_EQ(bad.result.exitCode, 2);
        EXPECT_EQ(bad.err, "keycard: --lang takes zh_CN or en, once\nsee keycard --help\n");
    }
}

TEST(CommandLine, DumpPrintsEveryCommandWithEscapedValues) {
    TempDir dir;
    // The tip holds a tab and a backslash and the hot key is a lower-case q, so one line shows
    // both escaping and upper-casing.
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nTip=a\tb\\c\r\nHotkey=q\r\n");
    const Outcome dump = RunKeycard({"dump", "--file", path});
    EXPECT_EQ(dump.result.exitCode, 0);
    const std::vector<std::string> lines = Lines(dump.out);
    // Every command of the catalog is printed, not only those in the file: 403 lines numbered 0 to
    // 402.
    ASSERT_EQ(lines.size(), 403u);
    // Columns are separated by tabs: number, section, hot key, then the text fields; the tip's tab
    // and backslash come out as \t and \\, and empty fields leave empty columns.
    EXPECT_EQ(lines[0], "0\tCmdMove\tQ\ta\\tb\\\\c\t\t\t\t\t\t");
    EXPECT_TRUE(lines[402].starts_with("402\t"));

}

// A downloaded file may hold anything: no byte of it reaches the terminal as a control character, and
// its GBK text is printed as UTF-8 unless the file's own bytes are asked for.
TEST(CommandLine, DumpPrintsUtf8TextAndEscapesEveryControlByte) {
    // Each case gives the tip's bytes in the file, the expected dump text, which is converted to
    // UTF-8, and the expected --raw text, which keeps the file's bytes; control bytes are escaped
    // as \xNN in both.
    const struct {
        const char* tip;
        std::string text;  // dump
        std::string raw;   // dump --raw
    } cases[] = {
        // The second byte of \xDF\x5C is no backslash; a lead byte before a tab escapes the tab all the same.
        {"\xDF\x5C\\\xB7\tx", "\xE9\x81\x8B\\\\\\xB7\\tx", "\xDF\x5C\\\\\xB7\\tx"},
        {"\x1B]0;owned\x07\x1B[2J", "\\x1B]0;owned\\x07\\x1B[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
        {"a\x7F\x01\x1F", "a\\x7F\\x01\\x1F", "a\\x7F\\x01\\x1F"},
        // A lead byte before DEL does not hide it.
        {"\x81\x7F", "\\x81\\x7F", "\x81\\x7F"},
        // Bytes that are no GBK character; the euro sign is GBK's 0x80.
        {"\xA1\x40|\xFF|\x80", "\\xA1@|\\xFF|\xE2\x82\xAC", "\xA1\x40|\xFF|\x80"},
        {"\xB9\xA5\xBB\xF7", "\xE6\x94\xBB\xE5\x87\xBB", "\xB9\xA5\xBB\xF7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        TempDir dir;
        // Move's hot key is not in the file, so the third column shows its default M.
        const std::string path = dir.Write("customkeys.txt", std::string("[CmdMove]\r\nTip=") + c.tip + "\r\n");
        EXPECT_EQ(Lines(RunKeycard({"dump", "--file", path}).out).at(0), "0\tCmdMove\tM\t" + c.text + "\t\t\t\t\t\t");
        EXPECT_EQ(Lines(RunKeycard({"dump", "--raw", "--file", path}).out).at(0), "0\tCmdMove\tM\t" + c.raw + "\t\t\t\t\t\t");
    }
    // A NUL inside a value, wherever a load keeps it, is escaped too.
    TempDir dir;
    // The length is given because the literal's zero byte would otherwise end the string at 'a';
    // 18 bytes stop just after 'b', so the file has no final line break.
    const std::string path = dir.Write("customkeys.txt", std::string("[CmdMove]\r\nTip=a\0b\r\n", 18));
    for (const char* mode : {"", "--raw"}) {
        std::vector<std::string> args = {"dump", "--file", path};
        // An empty mode adds nothing, so the loop runs once plain and once with --raw.
        if (*mode != 0) args.push_back(mode);
        const std::string out = RunKeycard(args).out;
        EXPECT_EQ(out.find('\0'), std::string::npos);
        EXPECT_EQ(out.find('\x1B'), std::string::npos);
    }
    // Giving --raw twice is a usage error.
    EXPECT_EQ(RunKeycard({"dump", "--file", path, "--raw", "--raw"}).result.exitCode, 2);
}

TEST(CommandLine, SetSavesLikeTheSaveButton) {
    TempDir dir;
    const std::string original = ReadFile(std::string(KEYCARD_FIXTURES) + "/real/zh-cn-gbk.txt");
    const std::string path = dir.Write("customkeys.txt", original);
    // Section and key names match whatever their case, and the UTF-8 tip is stored in the file's
    // GBK.
    const Outcome set = RunKeycard({"set", "--file", path, "cmdattack.HOTKEY=q", "CmdAttack.Tip=攻击"});
    EXPECT_EQ(set.result.exitCode, 0) << set.err;
    std::set<std::string> names;
    // The folded read names of every field are the only key lines allowed to differ, and only
    // inside CmdAttack, so the rest of the real file must come back unchanged.
    for (const FieldInfo& info : kFields) names.insert(testing::Folded(info.keyRead));
    testing::ExpectOnlyKeyLinesChanged(original, ReadFile(path), names, "CmdAttack");
    // The hot key is stored upper-cased, under the name the game reads.
    EXPECT_NE(ReadFile(path).find("[CmdAttack]\r\nTip=\xB9\xA5\xBB\xF7\r\nHotKey=Q\r\n"), std::string::npos);

    const std::vector<std::string> dumped = Lines(RunKeycard({"dump", "--file", path}).out);
    // The dump converts the stored GBK back, so the tip reads as the UTF-8 that was given.
    EXPECT_TRUE(dumped.at(1).starts_with("1\tCmdAttack\tQ\t攻击\t")) << dumped.at(1);
}

// Arguments are UTF-8; the file is GBK. What GBK cannot store is refused before anything is written.
TEST(CommandLine, SetStoresUtf8ArgumentsAsGbkAndRefusesWhatGbkCannotStore) {
    TempDir dir;
    const std::string original = "[CmdMove]\r\nTip=old\r\n";
    const std::string path = dir.Write("customkeys.txt", original);
    const struct {
        const char* value;
        const char* reason;
    } refused[] = {
        {"caf\xC3\xA4", "U+00E4"},
        {"\xF0\x9F\x98\x80", "U+1F600"},
        {"\xC2\x9B[2J", "U+009B"},  // a C1 control is named, not echoed
        {"\xFF", "not valid UTF-8"},
        {"\xC0\xAF", "not valid UTF-8"},  // an overlong '/'
        {"\xE6\x94", "not valid UTF-8"},  // cut off
    };
    // Each refused value exits 2, names its reason and the assignment, never echoes the C1 control
    // bytes, and leaves the file exactly as it was.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.value);
        const Outcome set = RunKeycard({"set", "--file", path, std::string("CmdMove.Tip=") + c.value});
        EXPECT_EQ(set.result.exitCode, 2);
        EXPECT_NE(set.err.find(c.reason), std::string::npos) << set.err;
        EXPECT_NE(set.err.find("CmdMove.Tip"), std::string::npos) << set.err;
        EXPECT_EQ(set.err.find("\xC2\x9B"), std::string::npos);
        EXPECT_EQ(ReadFile(path), original);
    }

    // Both the euro sign and the Chinese word exist in GBK, the euro as the single byte 0x80, so
    // this value is accepted and written.
    const Outcome euro = RunKeycard({"set", "--file", path, "CmdMove.Tip=\xE2\x82\xAC 5 攻击"});
    ASSERT_EQ(euro.result.exitCode, 0) << euro.err;
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nTip=\x80 5 \xB9\xA5\xBB\xF7\r\n");

    const std::string help = RunKeycard({"--help"}).out;
    // The help must mention --raw, both encodings and the \xNN escape.
    for (const char* word : {"--raw", "UTF-8", "GBK", "\\xNN"}) EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(CommandLine, ValuesWithOuterBlanksOrQuotesSurviveASave) {
    TempDir dir;
    // File only forms the path, so set has to create the key file.
    const std::string path = dir.File("customkeys.txt");
    // A value given in quotes is the text inside them, as in the key file.
    const Outcome set = RunKeycard({"set", "--file", path, "CmdMove.Tip= padded\t", "CmdMove.UnTip=\"\"quoted\"\"",
                                 "CmdMove.ResearchTip='single'", "CmdMove.ReviveTip=\""});
    ASSERT_EQ(set.result.exitCode, 0) << set.err;
    // Outer blanks make the writer quote the value; the doubled quotes are written as given;
    // single quotes are dropped; a lone double quote is kept as text. The dump shows the text
    // inside the outer quotes, with the tab escaped.
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nTip=\" padded\t\"\r\nUnTip=\"\"quoted\"\"\r\n"
                              "ResearchTip=single\r\nReviveTip=\"\r\n");
    const std::vector<std::string> dumped = Lines(RunKeycard({"dump", "--file", path}).out);
    EXPECT_EQ(dumped.at(0), "0\tCmdMove\tM\t padded\\t\t\t\"quoted\"\t\tsingle\t\"\t");
}

// A stream that takes no byte, as standard output on a full disk.
struct FullStream : std::ostream {
    // This buffer has no put area, so every byte reaches overflow; returning eof tells the stream
    // the byte was not taken, which sets its badbit.
    struct Refusing : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    } buffer;
    // The ostream base only stores the buffer pointer while it is built, before the member buffer
    // itself is constructed.
    FullStream() : std::ostream(&buffer) {}
};

TEST(CommandLine, OutputThatCannotBeWrittenFailsTheCommand) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--version"}, {"dump", "--file", path}, {"check", "--file", path}}) {
        FullStream out;
        std::ostringstream err;
        // Each command that prints, from --help to check, must notice the failed write, exit 1 and
        // say so on the error stream.
        EXPECT_EQ(RunCommandLine(args, out, err, Language::English).exitCode, 1) << args.front();
        EXPECT_NE(err.str().find("cannot write"), std::string::npos) << args.front();
    }
}

TEST(CommandLine, BadArgumentsAndFailedSavesChangeNothing) {
    TempDir dir;
    // The file uses LF line endings and must come through every case byte for byte.
    const std::string path = dir.Write("customkeys.txt", "[CmdAttack]\nHotkey=W\n");
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit 2 marks arguments refused before any file is touched; exit 1 marks a target that is a
    // folder or lies in a missing directory.
    const Case cases[] = {
        {{"set", "--file", path, "Nope.Hotkey=Q"}, 2},
        {{"set", "--file", path, "CmdAttack.Color=Q"}, 2},
        {{"set", "--file", path, "CmdAttack.Hotkey"}, 2},
        {{"set", "--file", path, "Hotkey=Q"}, 2},
        {{"set", "--file", path, "CmdAttack.Tip=two\nlines"}, 2},
        {{"set", "--file", path, "CmdAttack.Hotkey=Q", "CmdAttack.Bad=Q"}, 2},  // nothing of it is applied
        {{"set", "--file", path}, 2},
        {{"set", "CmdAttack.Hotkey=Q"}, 2},
        {{"dump", "--file"}, 2},
        {{"dump", "--file", path, "extra"}, 2},
        {{"--registry"}, 2},
        {{"--registry", "a", "b"}, 2},
        {{"--file", "a", "--file", "b"}, 2},
        {{"--file", "a", "--registry"}, 2},
        {{"frobnicate"}, 2},
        {{"set", "--file", dir.File("folder"), "CmdAttack.Hotkey=Q"}, 1},
        {{"set", "--file", dir.File("missing/customkeys.txt"), "CmdAttack.Hotkey=Q"}, 1},
        {{"dump", "--file", dir.File("folder")}, 1},
    };
    for (const Case& c : cases) {
        const Outcome run = RunKeycard(c.args);
        EXPECT_EQ(run.result.exitCode, c.exitCode) << c.args.back();
        // Every failure explains itself on the error stream and prints nothing on standard output.
        EXPECT_FALSE(run.err.empty()) << c.args.back();
        EXPECT_TRUE(run.out.empty()) << c.args.back();
    }
    EXPECT_EQ(ReadFile(path), "[CmdAttack]\nHotkey=W\n");
    // Failed saves into the folder leave nothing in it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder")));
    // The error for the folder is a single line.
    EXPECT_EQ(Lines(RunKeycard({"set", "--file", dir.File("folder"), "CmdAttack.Hotkey=Q"}).err).size(), 1u);
}

// The unreadable file loads as the defaults, so setting a default value looks like no change at all.
TEST(CommandLine, SetOnAFileThatCouldNotBeReadFailsEvenWithADefaultValue) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdAttack]\nHotkey=W\n");
    // One byte past 64 MiB makes the load fail as too large, so the command starts from the
    // defaults.
    std::filesystem::resize_file(path, 64 * 1024 * 1024 + 1);
    // Reads CmdAttack's default hot key from a dump of an empty file: the second line begins
    // "1\tCmdAttack\t", twelve characters, so character 12 is the hot key.
    const std::string defaultHotkey = Lines(RunKeycard({"dump", "--file", dir.Write("empty.txt", "")}).out).at(1).substr(12, 1);
    const Outcome set = RunKeycard({"set", "--file", path, "CmdAttack.Hotkey=" + defaultHotkey});
    EXPECT_EQ(set.result.exitCode, 1);
    EXPECT_NE(set.err.find("File too large"), std::string::npos) << set.err;
    // The file keeps its size and its first 20 bytes, so the failed set wrote nothing.
    EXPECT_EQ(std::filesystem::file_size(path), 64u * 1024 * 1024 + 1);
    EXPECT_EQ(ReadFile(path).substr(0, 20), std::string("[CmdAttack]\nHotkey=W\n", 20));
}

TEST(CommandLine, ConcurrentSetsAllLandAndALeftoverLockFileNeverBlocks) {
    TempDir dir;
    const std::string path = dir.Write("customkeys.txt", "[CmdAttack]\nHotkey=W\n");
    // A lock file naming a live process that holds no lock (process 1, as after a reboot).
    dir.Write("customkeys.txt.lock", "1\n");
    // The lock file's process is alive but holds no lock, and the set must still go through and
    // write Q.
    EXPECT_EQ(RunKeycard({"set", "--file", path, "CmdAttack.Hotkey=Q"}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), "[CmdAttack]\nHotKey=Q\n");

    // Two writers at once, again and again: the second waits for the first, and neither loses the other's key.
    for (int round = 0; round < 20; ++round) {
        // The keys change each round and never match: 'A'+round equals 'Z'-round only when 2*round
        // is 25, which no whole round gives.
        const std::string keys[2] = {std::string(1, static_cast<char>('A' + round)),
                                     std::string(1, static_cast<char>('Z' - round))};
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            // Each child runs one set and leaves through _exit with its exit code, which skips the
            // exit handlers and the buffered output copied from the parent; a missing code becomes
            // 3.
            writers[w] = ::fork();
            if (writers[w] == 0) {
                const char* assignment = w == 0 ? "CmdMove.Hotkey=" : "CmdStop.Hotkey=";
                ::_exit(RunKeycard({"set", "--file", path, assignment + keys[w]}).result.exitCode.value_or(3));
            }
        }
        // Both children must end normally with 0, and the dump below must hold both keys, so
        // neither write lost the other's.
        for (const pid_t writer : writers) {
            int status = 0;
            ::waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::vector<std::string> dumped = Lines(RunKeycard({"dump", "--file", path}).out);
        // Finds the section's line and returns the one character after the tab that follows the
        // name, the hot key column.
        const auto keyOf = [&](const char* section) {
            for (const std::string& line : dumped) {
                if (line.find(std::string("\t") + section + "\t") != std::string::npos) {
                    return line.substr(line.find('\t', line.find(section)) + 1, 1);
                }
            }
            return std::string();
        };
        ASSERT_EQ(keyOf("CmdMove"), keys[0]) << "round " << round;
        ASSERT_EQ(keyOf("CmdStop"), keys[1]) << "round " << round;
    }
    // After all rounds only the key file and its .bak remain, so every set removed its lock file.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"customkeys.txt", "customkeys.txt.bak"}));  // no lock left
}

TEST(CommandLine, CheckReportsClashesOfAGivenFileOrOfTheGamesOwn) {
    TempDir dir;
    const Outcome typo = RunKeycard({"check", "--file", dir.File("customkeys.txt")});
    // A --file that names no file is a usage error, not a check of the defaults.
    EXPECT_EQ(typo.result.exitCode, 2) << "a named file that is not there is no check of the defaults";
    EXPECT_NE(typo.err.find("cannot read"), std::string::npos);

    // Without --file the key file comes from the installation path in the settings; while the game has none,
    // the defaults are checked: the gold mine's two clashes and the summary.
    const std::string hive = dir.Write("user.reg", "WINE REGISTRY Version 2\n\n"
                                                   "[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000000\n"
                                                   "\"InstallPathX\"=\"" + dir.File("") + "\"\n");
    const Outcome defaults = RunKeycard({"check", "--registry", hive});
    // The registry points the installation path at the temporary folder, which has no key file
    // yet; the defaults' clashes give exit code 1.
    EXPECT_EQ(defaults.result.exitCode, 1);
    EXPECT_EQ(Lines(defaults.out).size(), 3u) << defaults.out;

    // With these two keys the file has no clash, found through the registry and through --file
    // alike.
    dir.Write("customkeys.txt", "[Slo2]\r\nHotkey=X\r\n[Adri]\r\nHotkey=Z\r\n");
    const Outcome fromSettings = RunKeycard({"check", "--registry", hive});
    EXPECT_EQ(fromSettings.result.exitCode, 0) << fromSettings.out << fromSettings.err;
    EXPECT_EQ(RunKeycard({"check", "--file", dir.File("customkeys.txt")}).result.exitCode, 0);

    // A registry without the installation path leaves no file to check; the error points to
    // --file.
    const Outcome noInstallPath = RunKeycard({"check", "--registry", dir.Write("empty.reg", "WINE REGISTRY Version 2\n")});
    EXPECT_EQ(noInstallPath.result.exitCode, 2);
    EXPECT_NE(noInstallPath.err.find("--file"), std::string::npos);
    EXPECT_EQ(RunKeycard({"check", "extra"}).result.exitCode, 2);
}


// The stricter command line: --lang anywhere, one-line usage errors, messages in the user's language, hot keys
// checked, what is no key file refused, a path's other-case twin taken, a missing --from a usage error.
TEST(CommandLine, StricterArgumentsAndMessagesInTheUsersLanguage) {
    TempDir dir;
    const std::string kMine = "[CmdMove]\r\nHotkey=M\r\n";
    const std::string path = dir.Write("CustomKeys.txt", kMine);
    // The twin differs from the real file only in case; sets through it must write CustomKeys.txt
    // and never create the twin.
    const std::string twin = dir.File("customkeys.TXT");  // names no file, but CustomKeys.txt is there
    // The explicit length keeps the trailing zero bytes that construction from the bare literal
    // would cut off.
    const std::string binary = dir.Write("binary.txt", std::string("[CmdMove]\r\nHotkey=M\r\n\0", 23));
    const std::string missing = dir.File("missing.txt");
    const struct {
        std::vector<std::string> args;
        Language system;
        int exitCode;
        // An empty err in a case asks only that something was printed.
        std::string err;  // the whole of it, when given
    } cases[] = {
        {{"set", "--file", path}, Language::English,
         2, "keycard: set needs at least one SECTION.KEY=VALUE\nsee keycard --help\n"},
        {{"set", "--file", path}, Language::Chinese, 2, "keycard: set 至少需要一个 SECTION.KEY=VALUE\n详见 keycard --help\n"},
        {{"--lang", "en", "--lang", "en"}, Language::English, 2, "keycard: --lang takes zh_CN or en, once\nsee keycard --help\n"},
        {{"set", "--file", path, "CmdMove.Hotkey=VV"}, Language::English, 2,
         "keycard: the value 'VV' of CmdMove.Hotkey is no hot key: one letter A-Z or digit per level, at most three "
         "levels separated by commas, or a key code such as 512\nsee keycard --help\n"},
        {{"set", "--file", path, "CmdMove.Hotkey=\xE2\x82\xAC"}, Language::English, 2, ""},
        {{"set", "--file", path, "CmdMove.Hotkey=\xC3\xA9"}, Language::English, 2, ""},
        {{"set", "--file", path, "CmdMove.Hotkey=A,B,C,D"}, Language::English, 2, ""},
        {{"set", "--file", path, "CmdMove.Unhotkey=A,"}, Language::English, 2, ""},
        {{"set", "--file", path, "CmdMove.ResearchHotkey=1234567890"}, Language::English, 2, ""},  // past its room
        {{"set", "--file", binary, "CmdMove.Hotkey=Q"}, Language::English, 1,
         "keycard: " + binary + " is not a key file (it holds a zero byte); nothing was changed\n"},
        {{"grid", "--layout", "qwerty", "--file", binary}, Language::Chinese, 1,
         "keycard: " + binary + " 不是热键文件（它含有零字节），未作修改\n"},
        {{"import", "--from", path, "--file", binary}, Language::English, 1, ""},
        {{"import", "--from", missing, "--file", path}, Language::English, 2,
         "keycard: cannot import " + missing + ": No such file or directory\n"},
        {{"import", "--from", missing, "--file", path}, Language::Chinese, 2,
         "keycard: 无法导入 " + missing + "：No such file or directory\n"},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the first and last argument.
        const std::string trace = c.args[0] + " " + c.args[c.args.size() - 1];
        const Outcome run = RunKeycard(c.args, c.system);
        EXPECT_EQ(run.result.exitCode, c.exitCode) << trace << "\n" << run.err;
        EXPECT_EQ(run.out, "") << trace;
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err) << trace;
        } else {
            EXPECT_FALSE(run.err.empty()) << trace;
        }
        // Usage errors other than import print two lines: the message and the pointer to --help.
        if (c.exitCode == 2 && c.args[0] != "import") {
            EXPECT_EQ(Lines(run.err).size(), 2u) << trace;
        }
        // No case may change the real file.
        EXPECT_EQ(ReadFile(path), kMine) << trace;
    }
    EXPECT_EQ(ReadFile(binary), std::string("[CmdMove]\r\nHotkey=M\r\n\0", 23));

    // --lang anywhere, also as --lang=en; else the system's language.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check", "--file", path, "--lang", "en"},
                                                 {"--lang=en", "check", "--file", path}}) {
        // --lang after the command, or in the --lang=en form, still overrides a Chinese system.
        EXPECT_EQ(Lines(RunKeycard(args, Language::Chinese).out).back(), "2 hotkey clashes on 1 command card");
    }
    // Without --lang the Chinese system gives the Chinese summary.
    EXPECT_EQ(Lines(RunKeycard({"check", "--file", path}, Language::Chinese).out).back(), "共 2 处热键冲突，涉及 1 张命令卡");
    // A grid on an empty file succeeds, and its Chinese report ends with the count of changed
    // commands.
    const Outcome grid = RunKeycard({"grid", "--layout", "qwerty", "--file", dir.Write("grid.txt", "")}, Language::Chinese);
    EXPECT_EQ(grid.result.exitCode, 0);
    EXPECT_TRUE(grid.out.ends_with(" 个命令已更改\n")) << grid.out;

    // Valid keys: one per level, a key code; and the file named in other case is the one written.
    for (const char* value : {"q,w,e", "512", "7"}) {
        // Three levels, a key code and a digit are all valid; each set lands in CustomKeys.txt,
        // which ends holding the last value, 7.
        EXPECT_EQ(RunKeycard({"set", "--file", twin, std::string("CmdMove.Hotkey=") + value}).result.exitCode, 0) << value;
    }
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nHotKey=7\r\n");
    EXPECT_FALSE(std::filesystem::exists(twin));
}

// A text that holds commas is one text when its command has one level: written quoted, it reaches the game whole.
TEST(CommandLine, AQuotedValueIsOneTextAndStaysQuoted) {
    TempDir dir;
    const std::string path = dir.File("customkeys.txt");
    // The quoted tip keeps its quotes; the research tip holds a comma without quotes and is
    // written quoted so it stays one text.
    ASSERT_EQ(RunKeycard({"set", "--file", path, "CmdMove.Tip=\"a,b\"", "ANef.ResearchTip=Learn x, y"}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), "[CmdMove]\r\nTip=\"a,b\"\r\n[ANef]\r\nResearchTip=\"Learn x, y\"\r\n");
    const std::vector<std::string> dumped = Lines(RunKeycard({"dump", "--file", path}).out);
    // The dump shows the text inside the quotes.
    EXPECT_EQ(dumped.at(0), "0\tCmdMove\tM\ta,b\t\t\t\t\t\t");
}

// The same commands in GBK and in UTF-8 dump alike; --raw shows each file's own bytes; set writes UTF-8 into a
// UTF-8 file.
TEST(CommandLine, Utf8KeyFilesDumpLikeTheirGbkTwinAndTakeUtf8Values) {
    const std::string fixtures = std::string(KEYCARD_FIXTURES) + "/real/";
    const Outcome utf8 = RunKeycard({"dump", "--file", fixtures + "zh-cn.txt"});
    const Outcome gbk = RunKeycard({"dump", "--file", fixtures + "zh-cn-gbk.txt"});
    ASSERT_EQ(utf8.result.exitCode, 0);
    // The UTF-8 file and its GBK twin dump to the same text.
    EXPECT_EQ(utf8.out, gbk.out);
    EXPECT_NE(utf8.out.find("|cffffcc00S|r停止"), std::string::npos);
    // --raw prints the GBK file's own bytes, unconverted.
    EXPECT_NE(RunKeycard({"dump", "--raw", "--file", fixtures + "zh-cn-gbk.txt"}).out.find("|cffffcc00S|r\xCD\xA3\xD6\xB9"),
              std::string::npos);

    TempDir dir;
    // The file starts with a UTF-8 byte order mark; set keeps it and writes the value in UTF-8,
    // even the emoji that a GBK file refuses.
    const std::string path = dir.Write("customkeys.txt", "\xEF\xBB\xBF[CmdMove]\r\nTip=x\r\n");
    ASSERT_EQ(RunKeycard({"set", "--file", path, "CmdMove.Tip=移动 \xF0\x9F\x98\x80"}).result.exitCode, 0);
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF[CmdMove]\r\nTip=移动 \xF0\x9F\x98\x80\r\n");
}

}  // namespace
}  // namespace keycard
