/*
 * Tests how keycard finds the directory of a prefix's Wine server and decides whether that server
 * is alive. A server counts only if its directory holds a listening socket and, once a lock file
 * exists there, only while another process holds a write lock on it.
 */
#include "settings/wine_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::TempDir;
using testing::WriteFile;

// A listening socket at path, as Wine's server makes; closed (and so stale) when the object goes.
struct FakeSocket {
    int fd = -1;
    explicit FakeSocket(const std::string& path) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // snprintf copies the path into sun_path, cutting it at the array's size and always
        // leaving a terminating zero.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        ::listen(fd, 1);
    }
    ~FakeSocket() { ::close(fd); }
};

TEST(WineServerTest, TheDirectoryIsNamedByThePrefixsDeviceAndInode) {
    TempDir prefix;
    struct stat st {};
    ASSERT_EQ(::stat(prefix.path().c_str(), &st), 0);
    char expected[128];
    // The expected name holds the current user's id and, in hex, the prefix directory's device and
    // inode numbers.
    std::snprintf(expected, sizeof expected, "/tmp/.wine-%u/server-%llx-%llx", ::getuid(),
                  static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
    EXPECT_EQ(WineServerDirectory(prefix.path().string()), std::string(expected));
    EXPECT_EQ(WineServerDirectory(prefix.File("missing")), std::nullopt);
    EXPECT_FALSE(WineServerRunning(prefix.File("missing")));
}

TEST(WineServerTest, ASocketOfALiveServerCountsAStaleOneDoesNot) {
    TempDir prefix;
    TempDir root;
    // The second argument gives the root the server directory lives under, so the test works in
    // its own temporary root.
    const std::string dir = *WineServerDirectory(prefix.path().string(), root.path().string());
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(WineServerRunning(prefix.path().string(), root.path().string()));  // no server ever ran

    // A socket that someone listens on makes the server count as running.
    FakeSocket socket(dir + "/socket");
    EXPECT_TRUE(WineServerRunning(prefix.path().string(), root.path().string()));
    // With a lock file, the server is there only while someone holds the lock.
    WriteFile(dir + "/lock", "");
    EXPECT_FALSE(WineServerRunning(prefix.path().string(), root.path().string()));

    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // fcntl record locks belong to a process, so the lock is taken by a child to look held from
    // here; the ready pipe reports whether it got the lock, and the release pipe keeps the child
    // waiting until the parent has checked.
    const pid_t server = ::fork();
    if (server == 0) {
        const int fd = ::open((dir + "/lock").c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const char ok = ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        char done;
        (void)!::read(release[0], &done, 1);
        ::_exit(0);
    }
    char ok = 'n';
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    EXPECT_TRUE(WineServerRunning(prefix.path().string(), root.path().string()));
    (void)!::write(release[1], "x", 1);
    ::waitpid(server, nullptr, 0);
    // Once the child exits, its lock goes with it and the server no longer counts.
    EXPECT_FALSE(WineServerRunning(prefix.path().string(), root.path().string()));
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
}  // namespace keycard
