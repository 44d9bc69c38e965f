// The whole-catalog operations the menu and the command line offer: a grid layout and the clash scan.

#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace keycard
