// The whole-catalog operations the menu and the command line offer: a grid layout and the clash scan; and every
// card laid out with a file's positions.

#include <benchmark/benchmark.h>

#include "catalog/card_layout.h"
#include "catalog/command_catalog.h"
#include "check/catalog_clashes.h"
#include "editor/grid_layout.h"

namespace keycard {
namespace {

void BM_ApplyGridLayout(benchmark::State& state) {
    std::string problem;
    const GridKeys grids[] = {*ParseGridLayout("qwerty", problem), *ParseGridLayout("azerty", problem)};
    HotkeyTable table = CommandCatalog();
    int flip = 0;
    for (auto _ : state) {
        // Alternating grids, so every run moves every key and rebuilds every tip.
        benchmark::DoNotOptimize(ApplyGridLayout(table, grids[flip ^= 1]));
    }
}
BENCHMARK(BM_ApplyGridLayout)->Unit(benchmark::kMillisecond);

void BM_FindAllClashes(benchmark::State& state) {
    const HotkeyTable table = CommandCatalog();
    for (auto _ : state) benchmark::DoNotOptimize(FindAllClashes(table));
}
BENCHMARK(BM_FindAllClashes)->Unit(benchmark::kMillisecond);

// A grid file that places the buttons of 225 commands, so that cards are resolved the long way.
HotkeyTable PlacedTable() { return LoadHotkeyTable(std::string(KEYCARD_FIXTURES) + "/real/qweasy-grid.txt"); }

void BM_ResolveAllCardsWithPositions(benchmark::State& state) {
    const HotkeyTable table = PlacedTable();
    for (auto _ : state) {
        for (int node = 0; node < kNodeCount; ++node) {
            benchmark::DoNotOptimize(ResolveCard({node}, table));
            if (HasLearnCard(node)) benchmark::DoNotOptimize(ResolveCard({node, true}, table));
        }
    }
}
BENCHMARK(BM_ResolveAllCardsWithPositions)->Unit(benchmark::kMillisecond);

void BM_FindAllClashesWithPositions(benchmark::State& state) {
    const HotkeyTable table = PlacedTable();
    for (auto _ : state) benchmark::DoNotOptimize(FindAllClashes(table));
}
BENCHMARK(BM_FindAllClashesWithPositions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keycard
