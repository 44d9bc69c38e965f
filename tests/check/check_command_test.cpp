/*
 * Checks the check command end to end on key files written to a temporary directory. Exit code 0
 * means no card clashes, 1 means some do, 2 means a key file could not be read; clash lines,
 * warnings and the summary go to the output stream, read errors to the error stream. The language
 * argument switches names and messages, with Chinese when it is left out.
 */
#include "check/check_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"

namespace keycard {
namespace {

// The two clash lines every run reports while the Entangled Gold Mine keeps its default keys.
constexpr const char* kGoldMineLines =
    "缠绕金矿 (Entangled Gold Mine): 放出全部 [热键 U] 与 载入 [反置热键 U]\n"
    "缠绕金矿 (Entangled Gold Mine): 放出 [热键 L] 与 载入 [热键 L]\n";

class RunCheckTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory.
    testing::TempDir dir_;

    std::string WriteKeyFile(const std::string& text) { return dir_.Write("customkeys.txt", text); }
};

TEST_F(RunCheckTest, MissingGameKeyFileChecksTheDefaults) {
    std::ostringstream out, err;
    // A missing game key file is not an error: the defaults are checked, and their two clashes
    // give exit code 1.
    EXPECT_EQ(RunCheckOfGameKeyFile(dir_.File("customkeys.txt"), out, err), 1);
    EXPECT_EQ(out.str(), std::string(kGoldMineLines) + "共 2 处热键冲突，涉及 1 张命令卡\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(RunCheckTest, MissingNamedKeyFileIsAnError) {
    const std::string path = dir_.File("custumkeys.txt");
    std::ostringstream out, err;
    // A key file named explicitly must exist; the error line quotes the path and the system's
    // reason.
    EXPECT_EQ(RunCheck(path, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "keycard: 无法读取 " + path + "：No such file or directory\n");
    std::ostringstream english;
    EXPECT_EQ(RunCheck(path, out, english, Language::English), 2);
    EXPECT_EQ(english.str(), "keycard: cannot read " + path + ": No such file or directory\n");
}

TEST_F(RunCheckTest, ReportsAClashFromTheKeyFile) {
    // The Zeppelin's load button on the move key.
    const std::string path = WriteKeyFile("[Aloa]\r\nHotkey=M\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck(path, out, err), 1);
    EXPECT_EQ(out.str(), "哥布林飞艇 (Zeppelin): 装载 [热键 M] 与 移动 [热键 M]\n" + std::string(kGoldMineLines) +
                             "共 3 处热键冲突，涉及 2 张命令卡\n");
}

TEST_F(RunCheckTest, APositionThatIsNoCardSlotIsAWarningNotAClash) {
    // Rebinding Adri and Slo2 removes the two default clashes; "0,3" is not a card position, so it
    // is reported as a warning on the output stream and the run still passes with 0.
    const std::string path = WriteKeyFile("[Adri]\r\nHotkey=Z\r\n[Slo2]\r\nHotkey=Y\r\n[CmdMove]\r\nButtonpos=0,3\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck(path, out, err), 0);
    EXPECT_EQ(out.str(), "警告：[CmdMove] Buttonpos=0,3 不是命令卡上的位置，按默认位置处理\n"
                         "检测通过：157 张命令卡均无热键冲突\n");
}

TEST_F(RunCheckTest, CleanKeyFilePasses) {
    const std::string path = WriteKeyFile("[Adri]\r\nHotkey=Z\r\n[Slo2]\r\nHotkey=Y\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCheck(path, out, err), 0);
    EXPECT_EQ(out.str(), "检测通过：157 张命令卡均无热键冲突\n");
}

// The same reports in English: the English names of cards and buttons, the English summary, singular and plural.
TEST_F(RunCheckTest, ReportsInEnglish) {
    // English lines use the English card and button names and the labels "hotkey" and "unhotkey".
    const std::string goldMine =
        "Entangled Gold Mine: Unload All [hotkey U] and Load [unhotkey U]\n"
        "Entangled Gold Mine: Load Wisp [hotkey L] and Load [hotkey L]\n";
    const struct {
        const char* keyFile;
        std::string expected;
    } cases[] = {
        {"", goldMine + "2 hotkey clashes on 1 command card\n"},
        {"[Aloa]\r\nHotkey=M\r\n", "Zeppelin: Load [hotkey M] and Move [hotkey M]\n" + goldMine +
                                         "3 hotkey clashes on 2 command cards\n"},
        // The workers' cards, named as players spell them.
        {"[Ahar]\r\nHotkey=R\r\n", "Peasant: Gather [hotkey R] and Repair [hotkey R]\n"
                                     "Peasant: Gather [hotkey R] and Repair [unhotkey R]\n"
                                     "Peon: Gather [hotkey R] and Repair [hotkey R]\n"
                                     "Peon: Gather [hotkey R] and Repair [unhotkey R]\n" +
                                         goldMine + "6 hotkey clashes on 3 command cards\n"},
        {"[Adri]\r\nHotkey=Z\r\n", "Entangled Gold Mine: Load Wisp [hotkey L] and Load [hotkey L]\n"
                                     "1 hotkey clash on 1 command card\n"},
        {"[Adri]\r\nHotkey=Z\r\n[Slo2]\r\nHotkey=Y\r\n",
         "Check passed: none of the 157 command cards has a hotkey clash\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // Only the last case, the clean one, expects exit code 0; all others report clashes.
        EXPECT_EQ(RunCheck(WriteKeyFile(c.keyFile), out, err, Language::English), c.expected == cases[4].expected ? 0 : 1);
        EXPECT_EQ(out.str(), c.expected);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(RunCheckTest, UnreadableKeyFileIsAnErrorNotTheDefaults) {
    // Both entry points treat a path that exists but cannot be read as a file, here a directory,
    // as error 2; neither falls back to the defaults.
    for (auto run : {RunCheck, RunCheckOfGameKeyFile}) {
        std::ostringstream out, err;
        EXPECT_EQ(run(dir_.path().string(), out, err, Language::Chinese), 2);  // a directory
        EXPECT_EQ(out.str(), "");
        // Only the path is looked for in the message, not the system's wording.
        EXPECT_NE(err.str().find(dir_.path().string()), std::string::npos);
    }
}

}  // namespace
}  // namespace keycard
