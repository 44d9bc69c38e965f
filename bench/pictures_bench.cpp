#include <benchmark/benchmark.h>

#include "catalog/icon_pictures.h"

namespace keycard {
namespace {

// Built once when the main window opens: decodes all 352 icons.
void BM_BuildIconTable(benchmark::State& state) {
    for (auto _ : state) {
        IconTable table;
        benchmark::DoNotOptimize(table.picture(0));
    }
}
BENCHMARK(BM_BuildIconTable)->Unit(benchmark::kMillisecond);

void BM_DecodeCardBackground(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CardBackground());
}
BENCHMARK(BM_DecodeCardBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keycard
