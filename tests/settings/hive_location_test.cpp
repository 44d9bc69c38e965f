/*
 * Tests LocateHive, which picks the hive file and, where there is one, the Wine prefix holding it,
 * from an optional path and an environment lookup. The cases show the order: the given path first,
 * then a non-empty WINEPREFIX, then an existing ~/.wine/user.reg, and last user.reg in a keycard
 * folder under an absolute XDG_CONFIG_HOME or else under ~/.config.
 */
#include "settings/hive_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(HiveLocationTest, PicksTheFirstHiveThatApplies) {
    TempDir dir;
    const std::string home = dir.File("home");
    const std::string prefix = dir.File("prefix");
    // A dosdevices folder marks prefix as a Wine prefix, so a hive given inside it reports prefix
    // as its prefix directory.
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directories(home + "/.wine");  // a default prefix without a hive yet
    std::filesystem::create_directories(dir.File("plain"));

    // A given path wins over WINEPREFIX, an empty WINEPREFIX counts as unset, and a relative
    // XDG_CONFIG_HOME is ignored in favour of ~/.config.
    const struct {
        const char* name;
        std::optional<std::string> option;
        std::map<std::string, std::string> environment;
        bool defaultWineHive;
        HiveLocation expected;
    } cases[] = {
        {"option in a prefix", prefix + "/user.reg", {{"WINEPREFIX", home}}, true, {prefix + "/user.reg", prefix}},
        {"option elsewhere", dir.File("plain/x.reg"), {}, true, {dir.File("plain/x.reg"), std::nullopt}},
        {"WINEPREFIX", std::nullopt, {{"WINEPREFIX", prefix}, {"HOME", home}}, true, {prefix + "/user.reg", prefix}},
        {"empty WINEPREFIX", std::nullopt, {{"WINEPREFIX", ""}, {"HOME", home}}, true,
         {home + "/.wine/user.reg", home + "/.wine"}},
        {"no ~/.wine/user.reg", std::nullopt, {{"HOME", home}}, false,
         {home + "/.config/keycard/user.reg", std::nullopt}},
        {"XDG_CONFIG_HOME", std::nullopt, {{"HOME", home}, {"XDG_CONFIG_HOME", dir.File("cfg")}}, false,
         {dir.File("cfg") + "/keycard/user.reg", std::nullopt}},
        {"relative XDG_CONFIG_HOME", std::nullopt, {{"HOME", home}, {"XDG_CONFIG_HOME", "cfg"}}, false,
         {home + "/.config/keycard/user.reg", std::nullopt}},
    };
    for (const auto& c : cases) {
        // The cases share home, so each starts with no default hive and writes one only when
        // defaultWineHive asks for it.
        std::filesystem::remove(home + "/.wine/user.reg");
        if (c.defaultWineHive) WriteFile(home + "/.wine/user.reg", "WINE REGISTRY Version 2\n");
        // The environment is read only through this lookup, from the case's map, so the process
        // environment plays no part.
        const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        const HiveLocation location = LocateHive(c.option, lookup);
        EXPECT_EQ(location.path, c.expected.path) << c.name;
        EXPECT_EQ(location.prefixDir, c.expected.prefixDir) << c.name;
    }
}

}  // namespace
}  // namespace keycard
