#include <benchmark/benchmark.h>

#include "catalog/command_record.h"
#include "catalog/icon_pictures.h"

namespace keycard {
namespace {

// Every one of the 352 icons asked for once, as a walk through the whole catalog (or the clash list) does.
void BM_DecodeEveryIcon(benchmark::State& state) {
    for (auto _ : state) {
        IconTable table;
        for (int n = 0; n < kCommandCount; ++n) benchmark::DoNotOptimize(table.picture(n));
    }
}
BENCHMARK(BM_DecodeEveryIcon)->Unit(benchmark::kMillisecond);

void BM_DecodeCardBackground(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CardBackground());
}
BENCHMARK(BM_DecodeCardBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keycard
