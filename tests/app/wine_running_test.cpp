/*
 * Checks that a listening Wine server for the game's prefix lets the window read the custom-keys
 * switch from the hive but stops it from writing it. While the server runs, clicking the box shows
 * an error, leaves the box checked and leaves the hive file byte for byte as written. Once the
 * server is gone, the same click writes the switch off. FakeServer creates the directory
 * WineServerDirectory names for the prefix and binds a listening Unix socket there.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <cstdio>
#include <filesystem>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "app/window_fixture.h"
#include "settings/game_settings.h"
#include "settings/wine_server.h"

namespace keycard {
namespace {

using testing::HiveText;
using testing::ReadFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFile;

// Wine's server directory for prefix, with a listening socket in it, where Wine would put them; removed again
// with what the test had to create.
class FakeServer {
public:
    explicit FakeServer(const std::string& prefix) : dir_(*WineServerDirectory(prefix)) {
        const std::filesystem::path root = std::filesystem::path(dir_).parent_path();
        // This is taken before create_directories, so the destructor removes the parent only when
        // this object made it, and a Wine root that already existed stays.
        createdRoot_ = !std::filesystem::exists(root);
        std::filesystem::create_directories(dir_);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // snprintf cuts the path to fit sun_path, always leaving room for the terminating zero.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s/socket", dir_.c_str());
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::listen(fd_, 1);
    }
    ~FakeServer() {
        ::close(fd_);
        // The error_code overloads keep teardown from throwing when the directory is already gone.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        if (createdRoot_) std::filesystem::remove(std::filesystem::path(dir_).parent_path(), ignored);
    }

private:
    std::string dir_;
    bool createdRoot_ = false;
    int fd_ = -1;
};

TEST(WineRunningTest, ARunningServerForThePrefixBlocksTheSwitchButNotItsReading) {
    TempDir prefix;
    const std::string hive = prefix.File("user.reg");
    const std::string text = HiveText("\"InstallPathX\"=\"" + prefix.path().string() + "\"\n", "\"customkeys\"=dword:00000001\n");
    WriteFile(hive, text);
    ScriptedDialogs dialogs;
    // The server is held in an optional, so server.reset() can close the socket and remove its
    // directory halfway through the test.
    std::optional<FakeServer> server;
    server.emplace(prefix.path().string());
    // The prefix path is passed as the second HiveLocation member, which is what ties the window
    // to this server's directory.
    TForm1 form(dialogs, {hive, prefix.path().string()});
    auto* box = form.findChild<QAbstractButton*>(QStringLiteral("chkCustom"));
    EXPECT_TRUE(box->isChecked());  // read while the server runs, and the start-up says nothing

    dialogs.expectMessage(QStringLiteral("无法更改自定义热键设置：%1\n%2").arg(QString::fromStdString(hive), QString::fromUtf8(kWineRunningText)),
                          Buttons::Ok, Answer::Ok);
    box->click();
    // The refused click leaves the box as it was: checked.
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(dialogs.captions().last(), QStringLiteral("错误"));
    EXPECT_EQ(ReadFile(hive), text);

    // Once the game is closed, the switch can be written.
    server.reset();
    box->click();
    EXPECT_FALSE(box->isChecked());
    // Reading the hive back shows the switch was really written as off, not just unticked on
    // screen.
    EXPECT_FALSE(ReadCustomKeysSwitch(hive));
}

}  // namespace
}  // namespace keycard
