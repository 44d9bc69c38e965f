// One keystroke in the search field: the tree's order and the nodes found among all 157, for each prefix of what a
// player types. Target: under 2 ms each. The names' pinyin is read once, before the timing.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/node_search.h"
#include "editor/pinyin.h"
#include "editor/unit_tree.h"

namespace keycard {
namespace {

const NodeSearch& Search() {
    static const PinyinReader reader;
    static const NodeSearch search(&reader);
    return search;
}

void BM_SearchKeystroke(benchmark::State& state, std::string typed, int sortMode) {
    const NodeSearch& search = Search();
    // What the field holds after each key: whole characters.
    std::vector<std::string> prefixes;
    for (std::size_t end = 1; end <= typed.size(); ++end) {
        if (end == typed.size() || (static_cast<unsigned char>(typed[end]) & 0xC0) != 0x80) prefixes.push_back(typed.substr(0, end));
    }
    std::size_t key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Find(prefixes[key], SearchOrder(sortMode)));
        key = (key + 1) % prefixes.size();
    }
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, pinyin_by_type, std::string("nongmin"), SORT_BY_TYPE)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, english_by_name, std::string("archmage"), SORT_BY_NAME)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, chinese_by_type, std::string("大法师"), SORT_BY_TYPE)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keycard
