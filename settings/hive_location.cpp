/*
 * Picks the hive file to read and write, looking up variables through an EnvironmentLookup so the
 * rules can run against any environment. LocateHive tries, in order, an explicit option,
 * WINEPREFIX, the default ~/.wine prefix and finally keycard's own hive under KeycardConfigDir.
 */
#include "settings/hive_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace keycard {

namespace fs = std::filesystem;

namespace {

constexpr char kHiveName[] = "user.reg";

std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    // An empty value counts as unset, so an empty HOME falls back to "." just as a missing one
    // does.
    if (value && value->empty()) return std::nullopt;
    return value;
}

bool IsPrefixDirectory(const fs::path& dir) {
    std::error_code error;
    return fs::is_directory(dir / "dosdevices", error);
}

}  // namespace

std::optional<std::string> SystemEnvironment(const std::string& name) {
    // Empty variables count as unset. Only HOME has a second source: the password database entry
    // for the real user ID.
    if (const char* value = std::getenv(name.c_str()); value && *value) return std::string(value);
    if (name == "HOME") {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return std::string(entry->pw_dir);
    }
    return std::nullopt;
}

std::string OwnHivePath(const EnvironmentLookup& environment) {
    return (fs::path(KeycardConfigDir(environment)) / kHiveName).string();
}

HiveLocation LocateHive(const std::optional<std::string>& registryOption, const EnvironmentLookup& environment) {
    if (registryOption) {
        fs::path dir = fs::path(*registryOption).parent_path();
        // A bare file name has an empty parent, so the current directory is checked for
        // dosdevices.
        if (dir.empty()) dir = ".";
        if (IsPrefixDirectory(dir)) return {*registryOption, dir.string()};
        return {*registryOption, std::nullopt};
    }
    if (const std::optional<std::string> prefix = NonEmpty(environment("WINEPREFIX"))) {
        // The prefix is taken as given, without checking that it or its hive exists.
        return {(fs::path(*prefix) / kHiveName).string(), *prefix};
    }
    const fs::path home = NonEmpty(environment("HOME")).value_or(".");
    const fs::path wineDefault = home / ".wine";
    std::error_code error;
    if (fs::exists(wineDefault / kHiveName, error)) {
        return {(wineDefault / kHiveName).string(), wineDefault.string()};
    }
    return {OwnHivePath(environment), std::nullopt};
}

std::string KeycardConfigDir(const EnvironmentLookup& environment) {
    fs::path config = fs::path(NonEmpty(environment("HOME")).value_or(".")) / ".config";
    // Only an absolute XDG_CONFIG_HOME is used: with "cfg" and HOME /home/u, the result is
    // /home/u/.config/keycard.
    if (const std::optional<std::string> xdg = NonEmpty(environment("XDG_CONFIG_HOME")); xdg && xdg->front() == '/') {
        config = *xdg;
    }
    return (config / "keycard").string();
}

}  // namespace keycard
