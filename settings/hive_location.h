#pragma once
// Which registry hive file holds the game's settings: the one the game sees under Wine, or our own.

#include <functional>
#include <optional>
#include <string>

namespace keycard {

struct HiveLocation {
    std::string path;                      // the hive file, which may not exist yet
    std::optional<std::string> prefixDir;  // the Wine prefix the hive belongs to, if any
};

// Gives an environment variable's value, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment; HOME falls back to the user's home directory from the password database.
std::optional<std::string> SystemEnvironment(const std::string& name);

// keycard's own folder of settings: $XDG_CONFIG_HOME/keycard (XDG_CONFIG_HOME defaulting to ~/.config; a relative
// or empty one counts as unset).
std::string KeycardConfigDir(const EnvironmentLookup& environment);
// keycard's own hive, which keeps its own choices: $XDG_CONFIG_HOME/keycard/user.reg, XDG_CONFIG_HOME defaulting
// to ~/.config (a relative one counts as unset). Empty variables count as unset.
std::string OwnHivePath(const EnvironmentLookup& environment);

// In this order: registryOption when given (in a prefix when its directory has "dosdevices");
// $WINEPREFIX/user.reg; ~/.wine/user.reg when it exists; else our own hive (OwnHivePath). Empty variables count
// as unset.
HiveLocation LocateHive(const std::optional<std::string>& registryOption, const EnvironmentLookup& environment);

}  // namespace keycard
