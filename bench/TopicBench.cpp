// The topic collection's three costs: unscrambling the block once at construction, reading it
// into the tables (every opening of the browser), and a search that folds every entry's Latin
// text and finds nothing (the slowest Find).
#include "linktext/TextUnscrambler.h"
#include "linktext/TopicDataSize.h"
#include "linktext/TopicIndex.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class NullSink final : public kosha::TopicTreeSink
{
public:
    void AddTopic(std::string_view, std::int32_t) override {}
    void AddEntry(std::string_view, std::int32_t) override {}
};

std::vector<unsigned char> ScrambledBlock()
{
    kosha::TextUnscrambler unscrambler;
    auto block = unscrambler.LoadResourceBytes("KOSHA", 156, kosha::TopicDataSize);
    return block ? *block : std::vector<unsigned char>();
}

std::string Key()
{
    kosha::TextUnscrambler unscrambler;
    unscrambler.SetBase(kosha::TopicIndex::TopicBase);
    return unscrambler.DecodeGroups(kosha::TopicIndex::TopicKeyText);
}

void BM_UnscrambleTopicBlock(benchmark::State& state)
{
    auto block = ScrambledBlock();
    const std::string key = Key();
    for (auto _ : state) {
        kosha::TextUnscrambler::ScrambleBlock(block.data(), kosha::TopicDataSize, key);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * kosha::TopicDataSize);
}
BENCHMARK(BM_UnscrambleTopicBlock);

void BM_BuildTopicTables(benchmark::State& state)
{
    auto block = ScrambledBlock();
    kosha::TextUnscrambler::ScrambleBlock(block.data(), kosha::TopicDataSize, Key());
    auto index = std::make_unique<kosha::TopicIndex>();
    NullSink sink;
    for (auto _ : state) {
        index->BuildTopicTree(block.data(), kosha::TopicDataSize, sink);
        benchmark::DoNotOptimize(index->EntryCount());
    }
}
BENCHMARK(BM_BuildTopicTables)->Unit(benchmark::kMillisecond);

void BM_FindEntryNotFound(benchmark::State& state)
{
    auto block = ScrambledBlock();
    kosha::TextUnscrambler::ScrambleBlock(block.data(), kosha::TopicDataSize, Key());
    auto index = std::make_unique<kosha::TopicIndex>();
    NullSink sink;
    index->BuildTopicTree(block.data(), kosha::TopicDataSize, sink);
    for (auto _ : state) {
        benchmark::DoNotOptimize(index->FindEntry("no such text anywhere", 0));
    }
}
BENCHMARK(BM_FindEntryNotFound)->Unit(benchmark::kMillisecond);

// The floor of the three above: one bare pass over the same bytes, looking for the text the search misses.
void BM_BarePass(benchmark::State& state)
{
    auto block = ScrambledBlock();
    kosha::TextUnscrambler::ScrambleBlock(block.data(), kosha::TopicDataSize, Key());
    static constexpr char text[] = "no such text anywhere";
    for (auto _ : state) {
        benchmark::DoNotOptimize(memmem(block.data(), block.size(), text, sizeof text - 1));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_BarePass)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
