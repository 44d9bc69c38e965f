// The first card with the game's pictures: the archives opened, the data files read and the card's pictures
// decoded, over a test archive the size of the game's data (every picture owner with a picture of its own, and
// data files padded with as many sections again as the game has).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "catalog/unit_catalog.h"
#include "gamedata/button_art.h"
#include "gamedata/button_pictures.h"
#include "support/game_archive.h"
#include "support/temp_dir.h"

namespace keycard {
namespace {

constexpr int kPriest = 35;
constexpr int kFillerSectionsPerFile = 400;

// A game folder written once for the whole run.
const testing::TempDir& TestGame() {
    static const testing::TempDir dir;
    static const bool written = [] {
        std::vector<std::string> data(ButtonDataFiles().size());
        std::vector<std::pair<std::string, std::string>> files;
        for (int n = 0; n < kCommandCount; ++n) {
            if (IconOwner(n) != n) continue;
            const std::string& section = CommandCatalog()[n].sectionName;
            const std::string picture = "ReplaceableTextures\\CommandButtons\\BTN" + section + ".blp";
            data[static_cast<std::size_t>(n) % data.size()] += "[" + section + "]\r\nArt=" + picture + "\r\nButtonpos=0,0\r\n";
            const auto shade = static_cast<std::uint8_t>(n);
            files.emplace_back(picture, testing::JpegBlp(64, {shade, static_cast<std::uint8_t>(255 - shade), 128}));
        }
        for (std::size_t f = 0; f < data.size(); ++f) {
            for (int s = 0; s < kFillerSectionsPerFile; ++s) {
                data[f] += "[X" + std::to_string(f) + "_" + std::to_string(s) +
                           "]\r\nArt=ReplaceableTextures\\CommandButtons\\BTNFiller.blp\r\nTip=Filler\r\nUbertip=\"A longer "
                           "description of the filler, as the game's own sections carry.\"\r\nHotkey=F\r\n";
            }
            files.emplace_back(ButtonDataFiles()[f], data[f]);
        }
        testing::WriteMpq(dir.File("War3.mpq"), files);
        return true;
    }();
    static_cast<void>(written);
    return dir;
}

void BM_FirstCardWithGamePictures(benchmark::State& state) {
    const std::string folder = TestGame().path().string();
    const IconTable drawings;
    for (auto _ : state) {
        ButtonPictures pictures(drawings, [&] { return std::vector<std::string>{folder}; });
        for (int slot = 0; slot < kCardSlots; ++slot) benchmark::DoNotOptimize(pictures.picture(ResolveSlot(kPriest, slot)));
    }
}
BENCHMARK(BM_FirstCardWithGamePictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keycard
