/*
 * Finds the archive path the game gives a command button's picture. The constructor keeps each
 * listed data file the reader can supply, in ButtonDataFiles order, plus the skin file with its
 * Default section chosen once. PicturePath selects the asked section in each data file in turn and
 * takes the first entry of the first non-empty Art, ResearchArt or Unart value. A value with no
 * backslash, slash or dot is a skin name, which is then resolved through the skin file.
 */
#include "gamedata/button_art.h"

#include "keyfile/atomic_file.h"

namespace keycard {
namespace {

constexpr std::size_t kPathCapacity = 260;  // a Windows path, its terminating zero included
constexpr char kSkinFile[] = "UI\\war3skins.txt";
constexpr char kSkinSection[] = "Default";

std::optional<ProfileFile> ReadProfile(const GameFileReader& read, const std::string& name) {
    std::optional<std::vector<std::uint8_t>> bytes = read(name);
    if (!bytes) return std::nullopt;
    FileContents contents;
    // The archive's bytes are handed over as the contents of a file that exists.
    contents.bytes.assign(bytes->begin(), bytes->end());
    contents.exists = true;
    ProfileFile file;
    file.SetFile(name, std::move(contents));
    return file;
}

// The first entry of a comma-separated list, without blanks or quotes around it.
std::string FirstOfList(std::string_view list) {
    // With no comma, find gives npos and the whole list is kept; for example, ' "a.blp", b' is cut
    // to ' "a.blp"' and stripped to a.blp.
    std::string_view first = list.substr(0, list.find(','));
    const auto strip = [](char c) { return c == ' ' || c == '\t' || c == '"'; };
    while (!first.empty() && strip(first.front())) first.remove_prefix(1);
    while (!first.empty() && strip(first.back())) first.remove_suffix(1);
    return std::string(first);
}

}  // namespace

const std::vector<std::string>& ButtonDataFiles() {
    // Built once, on the first call: CommandFunc.txt first, then each kind for each of the seven
    // races, 22 names in all.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names{"Units\\CommandFunc.txt"};
        // Common and Campaign hold the shared abilities in the versions that have them; a file an archive lacks is
        // passed over.
        for (const char* kind : {"AbilityFunc", "UnitFunc", "UpgradeFunc"}) {
            for (const char* race : {"Human", "Orc", "NightElf", "Undead", "Neutral", "Common", "Campaign"}) {
                names.push_back(std::string("Units\\") + race + kind + ".txt");
            }
        }
        return names;
    }();
    return files;
}

ButtonArt::ButtonArt(const GameFileReader& read) {
    for (const std::string& name : ButtonDataFiles()) {
        if (std::optional<ProfileFile> file = ReadProfile(read, name)) dataFiles_.push_back(std::move(*file));
    }
    if (std::optional<ProfileFile> skins = ReadProfile(read, kSkinFile)) skins_ = std::move(*skins);
    skins_.SetSection(kSkinSection);
}

std::string ButtonArt::PicturePath(std::string_view section) {
    std::string picture;
    for (ProfileFile& file : dataFiles_) {
        file.SetSection(section);
        for (const char* key : {"Art", "ResearchArt", "Unart"}) {
            // A later key or a later file is consulted only while everything before it gave an
            // empty value.
            picture = FirstOfList(file.ReadValue(key, {}, kPathCapacity));
            if (!picture.empty()) break;
        }
        if (!picture.empty()) break;
    }
    // A full path such as "ReplaceableTextures\CommandButtons\BTNFoo.blp" is returned as it is,
    // while a bare name such as "CommandMove" becomes a key of the skin section.
    if (picture.empty() || picture.find_first_of("\\/.") != std::string::npos) return picture;
    return FirstOfList(skins_.ReadValue(picture, {}, kPathCapacity));
}

}  // namespace keycard
