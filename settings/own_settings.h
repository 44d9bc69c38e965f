#pragma once
// keycard's own choices, kept in its own hive (OwnHivePath) under Software\keycard: never in the game's, which
// Wine may write back over and the game has no use for.

#include <string>

namespace keycard {

inline constexpr char kOwnKeyPath[] = "Software\\keycard";
inline constexpr char kGamePicturesValue[] = "GamePictures";

// Whether the card shows the game's own pictures when it finds them: on unless the player switched it off.
bool ReadGamePicturesSwitch(const std::string& ownHivePath);

// Stores the choice as the dword 1 or 0; false when the hive couldn't be written, with the reason in *failure
// when given.
bool WriteGamePicturesSwitch(const std::string& ownHivePath, bool on, std::string* failure = nullptr);

}  // namespace keycard
