// Load and save of a key file that holds every command with all eight keys.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "catalog/command_catalog.h"
#include "keyfile/hotkey_table.h"

namespace keycard {
namespace {

// A table whose every value differs from its default, so that a save writes all 403 x 8 keys.
HotkeyTable FullTable(char key) {
    HotkeyTable table = CommandCatalog();
    for (CommandRecord& record : table) {
        record.value(Field::Hotkey) = std::string(1, key) + "," + key + "," + key;
        record.value(Field::Tip) = "Custom |cffffcc00" + std::string(1, key) + "|r " + record.sectionName + ",Level 2";
        record.value(Field::UnHotkey) = std::string(1, key);
        record.value(Field::UnTip) = "Un " + record.sectionName;
        record.value(Field::ResearchHotkey) = std::string(1, key);
        record.value(Field::ResearchTip) = "Learn " + record.sectionName + " - [|cffffcc00Level %d|r]";
        record.value(Field::ReviveTip) = "Revive " + record.sectionName;
        record.value(Field::AwakenTip) = "Awaken " + record.sectionName + std::string(1, key);
        record.modified = true;
    }
    return table;
}

class ScratchFile {
public:
    ScratchFile()
        : dir_(std::filesystem::temp_directory_path() / ("keycard-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        // A save keeps the file it replaces as a version, a real part of its cost: kept here, not in the home.
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Path() const { return (dir_ / "customkeys.txt").string(); }

private:
    std::filesystem::path dir_;
};

void LoadFullFile(benchmark::State& state) {
    ScratchFile file;
    if (SaveHotkeyTable(FullTable('Q'), file.Path())) state.SkipWithError("cannot write the key file");
    for (auto _ : state) benchmark::DoNotOptimize(LoadHotkeyTable(file.Path()));
}
BENCHMARK(LoadFullFile)->Unit(benchmark::kMillisecond);

// A player's file for many maps: thousands of sections keycard doesn't know, each with a position, besides the 403.
void LoadWithUnknownPositionLines(benchmark::State& state) {
    ScratchFile file;
    std::string text = ReadWholeFile(std::string(KEYCARD_FIXTURES) + "/real/qweasy-grid.txt").bytes;
    for (int i = 0; i < 5000; ++i) text += "[x" + std::to_string(i) + "]\r\nButtonpos=1,2\r\nUnbuttonpos=3,0\r\n";
    std::ofstream(file.Path(), std::ios::binary) << text;
    for (auto _ : state) benchmark::DoNotOptimize(LoadHotkeyTable(file.Path()));
}
BENCHMARK(LoadWithUnknownPositionLines)->Unit(benchmark::kMillisecond);

void SaveAllModified(benchmark::State& state) {
    ScratchFile file;
    const HotkeyTable tables[] = {FullTable('Q'), FullTable('W')};
    if (SaveHotkeyTable(tables[0], file.Path())) state.SkipWithError("cannot write the key file");
    std::size_t turn = 1;
    for (auto _ : state) {
        // Alternating keeps every save a real rewrite of all 403 sections.
        if (SaveHotkeyTable(tables[turn], file.Path())) state.SkipWithError("save failed");
        turn ^= 1;
    }
}
BENCHMARK(SaveAllModified)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keycard
