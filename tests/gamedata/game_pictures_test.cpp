/*
 * Tests the chain from game folder to button picture. GameArchives reads files from the MPQ
 * archives in a folder, with later archives taking priority. ButtonArt resolves a data section to
 * a picture path through a file-reading callback. GamePictures decodes one picture per command.
 * ButtonPictures chooses between those and the built-in IconTable drawings. Test folders are
 * TempDirs filled by WriteMpq and WriteSmallGame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "gamedata/button_art.h"
#include "gamedata/button_pictures.h"
#include "gamedata/game_archives.h"
#include "gamedata/game_pictures.h"
#include "support/game_archive.h"
#include "support/temp_dir.h"

namespace keycard {
namespace {

using testing::Colour;
using testing::TempDir;

// An absent result prints as "(none)", so a failed EXPECT_EQ shows which case occurred.
std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

// The result is dereferenced unchecked, so section must be one the command catalog knows.
int Command(const char* section) { return *FindCommandBySection(section); }

// The picture's colour at its centre, within the few steps a JPEG's rounding takes.
void ExpectColour(const Image* picture, Colour colour, const char* what) {
    ASSERT_NE(picture, nullptr) << what;
    ASSERT_EQ(picture->rgb.size(), 64u * 64u * 3u) << what;
    // The pixel at (20,20) of a 64-wide picture starts at (20*64+20)*3 = 3900.
    const std::size_t at = (20u * 64u + 20u) * 3u;
    EXPECT_LE(std::abs(picture->rgb[at] - colour.r), 4) << what;
    EXPECT_LE(std::abs(picture->rgb[at + 1] - colour.g), 4) << what;
    EXPECT_LE(std::abs(picture->rgb[at + 2] - colour.b), 4) << what;
}

TEST(GameArchives, LaterArchivesOverrideEarlierOnes) {
    TempDir dir;
    // All three archives hold C.txt and two hold B.txt, so each read shows which archive won:
    // War3, then war3x, then War3Patch.
    testing::WriteMpq(dir.File("War3.mpq"), {{"Units\\A.txt", "war3"}, {"Units\\B.txt", "war3"}, {"Units\\C.txt", "war3"}});
    testing::WriteMpq(dir.File("war3x.MPQ"), {{"Units\\B.txt", "war3x"}, {"Units\\C.txt", "war3x"}});
    testing::WriteMpq(dir.File("War3Patch.mpq"), {{"Units\\C.txt", "patch"}});
    // War3x.MPQ is found despite its different capitalisation.
    EXPECT_EQ(FindGameArchives(dir.path().string()).size(), 3u);

    const GameArchives archives(dir.path().string());
    EXPECT_EQ(Text(archives.Read("Units\\A.txt")), "war3");
    EXPECT_EQ(Text(archives.Read("Units\\B.txt")), "war3x");
    // Names are matched regardless of letter case and slash direction.
    EXPECT_EQ(Text(archives.Read("units/c.TXT")), "patch");
    EXPECT_EQ(Text(archives.Read("Units\\D.txt")), "(none)");
}

TEST(GameArchives, FolderWithoutSoundArchivesHasNoPictures) {
    TempDir dir;
    EXPECT_TRUE(FindGameArchives(dir.path().string()).empty());
    EXPECT_TRUE(GameArchives(dir.path().string()).empty());
    EXPECT_TRUE(GameArchives(dir.File("missing")).empty());
    // A missing folder and an empty path give empty archives rather than failing.
    EXPECT_TRUE(GameArchives("").empty());
    dir.Write("War3.mpq", "not an archive at all");
    // The file is found by its name but fails to open as an archive, so the archives stay empty
    // and no pictures are usable.
    EXPECT_EQ(FindGameArchives(dir.path().string()).size(), 1u);
    EXPECT_TRUE(GameArchives(dir.path().string()).empty());
    EXPECT_FALSE(GamePictures(dir.path().string()).usable());
    // An archive without the game's data files names no picture.
    testing::WriteMpq(dir.File("War3.mpq"), {{"Units\\Other.txt", "[CmdMove]\nArt=Move.blp\n"}});
    EXPECT_FALSE(GameArchives(dir.path().string()).empty());
    EXPECT_FALSE(GamePictures(dir.path().string()).usable());
}

// Each case tests one rule of the data files. Skin names are resolved through war3skins.txt.
// Researchart and Unart are used when Art gives nothing. A quoted, comma-separated list yields its
// first entry, and a byte-order mark is skipped. Keys and section names match regardless of case,
// and when two files define a section, the Human file wins over the Orc file.
TEST(ButtonArt, SectionsNameTheirPictures) {
    const std::map<std::string, std::string> files{
        {"Units\\CommandFunc.txt", "[CmdMove]\nArt=CommandMove\n[CmdStop]\nArt=CommandStop\n"},
        {"UI\\war3skins.txt", "[Default]\nCommandMove=Buttons\\Move.blp\n"},
        {"Units\\HumanAbilityFunc.txt", "[AHbz]\nResearchart=Buttons\\Learn.blp\n[Adef]\nArt=\nUnart=Buttons\\Undefend.blp\n"},
        {"Units\\HumanUpgradeFunc.txt", "\xEF\xBB\xBF[Rhme]\nArt=\"Buttons\\Steel.blp\",Buttons\\Thorium.blp\n"},
        {"Units\\OrcUnitFunc.txt", "[ogru]\nart = Buttons\\Grunt.blp\n[hfoo]\nArt=Buttons\\Wrong.blp\n"},
        {"Units\\HumanUnitFunc.txt", "[hfoo]\nArt=Buttons\\Footman.blp\n"},
    };
    // The reader gives nullopt for any file not in the map, like a missing archive entry.
    ButtonArt art([&](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto found = files.find(std::string(name));
        if (found == files.end()) return std::nullopt;
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    });
    const struct {
        const char* section;
        const char* picture;
    } cases[] = {
        {"CmdMove", "Buttons\\Move.blp"},  // a skin name
        {"CmdStop", ""},                   // a skin name the skin file lacks
        {"AHbz", "Buttons\\Learn.blp"},    // only the learn button's
        {"Adef", "Buttons\\Undefend.blp"}, // only the second face's
        {"Rhme", "Buttons\\Steel.blp"},    // one for each level
        {"OGRU", "Buttons\\Grunt.blp"},
        {"hfoo", "Buttons\\Footman.blp"},  // the files' own order: Human before Orc
        {"Hpal", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(art.PicturePath(c.section), c.picture) << c.section;
}

TEST(GamePictures, CommandsShowTheGamesPicturesOrNone) {
    TempDir dir;
    testing::WriteSmallGame(dir.path().string());
    GamePictures game(dir.path().string());
    // WriteSmallGame supplies pictures whose colours are the testing::k*Colour values.
    ExpectColour(game.picture(Command("CmdMove")), testing::kMoveColour, "CmdMove");
    ExpectColour(game.picture(Command("CmdAttack")), testing::kAttackColour, "CmdAttack");
    ExpectColour(game.picture(Command("Ahea")), testing::kHealColour, "Ahea");
    EXPECT_EQ(game.picture(Command("CmdStop")), nullptr);      // its picture is missing
    EXPECT_EQ(game.picture(Command("CmdHoldPos")), nullptr);   // its picture is broken
    EXPECT_EQ(game.picture(Command("CmdPatrol")), nullptr);    // no section
    EXPECT_EQ(game.picture(Command("CmdBuild")), nullptr);     // no picture owner
    EXPECT_EQ(game.picture(-1), nullptr);
    // Repeated calls return the same pointer, so a picture is decoded once and kept.
    EXPECT_EQ(game.picture(Command("CmdMove")), game.picture(Command("CmdMove")));
    // A command shows its picture owner's picture, as with our drawings.
    EXPECT_EQ(game.picture(Command("Ahrl")), game.picture(Command("Ahar")));
}

// ButtonPictures takes the IconTable and a callback that lists candidate folders. asked counts how
// often the callback is consulted.
TEST(ButtonPictures, GamesPicturesWhenFoundAndWantedElseOurDrawings) {
    TempDir empty;
    TempDir game;
    testing::WriteSmallGame(game.path().string());
    const IconTable drawings;
    std::vector<std::string> folders{empty.path().string()};
    int asked = 0;
    ButtonPictures pictures(drawings, [&] {
        ++asked;
        return folders;
    });
    // Construction does not ask for folders.
    EXPECT_EQ(asked, 0);
    const int move = Command("CmdMove");
    const int stop = Command("CmdStop");
    // The first lookup asks once. The empty folder holds no archives, so the drawing is used and
    // no picture folder is reported.
    EXPECT_EQ(pictures.picture(move), drawings.picture(move));
    EXPECT_EQ(pictures.PictureFolder(), "");

    // The folders are asked again only once told they may have changed; the first that holds archives wins.
    folders = {empty.path().string(), game.path().string()};
    // The new folder list is not seen yet, because the earlier answer is kept.
    EXPECT_EQ(pictures.picture(move), drawings.picture(move));
    pictures.ForgetGameFolder();
    // After ForgetGameFolder, the next lookup asks again and finds archives in the second folder.
    ExpectColour(pictures.picture(move), testing::kMoveColour, "CmdMove");
    // A command without a usable game picture still falls back to its own drawing.
    EXPECT_EQ(pictures.picture(stop), drawings.picture(stop));
    EXPECT_EQ(pictures.PictureFolder(), game.path().string());
    EXPECT_EQ(asked, 2);

    // Turning game pictures off gives drawings and an empty PictureFolder; turning them back on
    // restores the game's pictures.
    pictures.UseGamePictures(false);
    EXPECT_EQ(pictures.picture(move), drawings.picture(move));
    EXPECT_EQ(pictures.PictureFolder(), "");
    pictures.UseGamePictures(true);
    ExpectColour(pictures.picture(move), testing::kMoveColour, "CmdMove again");
}

}  // namespace
}  // namespace keycard
