// What loading the dictionary costs: the check of the entry block and the fill of the entry list (the work of
// LoadEntries between finding the block and drawing the list), on the embedded dictionary and on the largest
// block the header can count, made by the entry block builder from synthetic entries. Beside each, a plain
// copy of the same bytes in the same run, as the floor that no loader can beat.
//
// Each benchmark reports per_entry, the time per entry.
#include "bench/WidgetBenchmarkMain.h"
#include "data/EntryBlock.h"
#include "data/EntryKeyMap.h"
#include "data/EntryListLoader.h"
#include "listgrid/ListGrid.h"
#include "listgrid/ListGridModel.h"
#include "platform/Resources.h"
#include "tools/entry-block/EntryBlockBuilder.h"
#include "tools/entry-block/SyntheticEntries.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kosha::EntryBlock;

std::string_view RealBlock()
{
    static const std::string_view block = [] {
        const auto found = kosha::LoadResourceBytes(kosha::DataResourceType, kosha::DataResource);
        if (!found) {
            throw std::runtime_error("the entry block is not among the resources");
        }
        return *found;
    }();
    return block;
}

// Entry blocks cannot count more than EntryBlock::MaxEntryCount entries (127,999): the header stores the
// thousands of the count in one signed byte.
std::string_view SyntheticBlock()
{
    static const std::string block = [] {
        kosha::EntryBlockBuilder builder;
        for (const kosha::DictionaryEntry& entry : kosha::SyntheticEntries::Make(EntryBlock::MaxEntryCount)) {
            builder.Add(entry);
        }
        return builder.Build();
    }();
    return block;
}

std::string_view BlockFor(int which)
{
    return which == 0 ? RealBlock() : SyntheticBlock();
}

kosha::ListGrid& List()
{
    static const std::unique_ptr<kosha::ListGrid> list = [] {
        auto grid = std::make_unique<kosha::ListGrid>();
        grid->SetColumnCount(7);
        for (int c = 0; c < 7; ++c) {
            grid->SetColumn(c, 100, "", 0);
        }
        return grid;
    }();
    return *list;
}

void Report(benchmark::State& state, std::string_view block)
{
    const int entries = EntryBlock::EntryCount(block);
    state.SetLabel(std::to_string(entries) + " entries, " + std::to_string(block.size()) + " bytes");
    state.SetItemsProcessed(state.iterations() * entries);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
    state.counters["per_entry"] = benchmark::Counter(
        static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The check and the fill: what LoadEntries does with the block.
void BM_LoadEntries(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    const kosha::EntryKeyMap keyMap(kosha::EntryKeyMap::FromText, kosha::EntryKeyMap::ToText);
    kosha::ListGrid& list = List();
    for (auto _ : state) {
        if (!kosha::EntryListLoader::Load(list.Model(), block, keyMap).empty()) {
            state.SkipWithError("the block fails its check");
            break;
        }
        benchmark::DoNotOptimize(list.GetRowCount());
    }
    Report(state, block);
    // What the list keeps: the pool's bytes in use, of those it holds (growths would show as a capacity
    // beyond the loader's estimate).
    state.counters["pool_used_MB"] = list.Model().Pool().GetPoolUsed() / 1e6;
    state.counters["pool_capacity_MB"] = list.Model().Pool().GetPoolCapacity() / 1e6;
}

// The check alone.
void BM_CheckBlock(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EntryBlock::Check(block));
    }
    Report(state, block);
}

// A plain copy of the same bytes into memory that is already there.
void BM_CopyBytes(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    std::vector<char> copy(block.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), block.data(), block.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    Report(state, block);
}

// Argument 0 is the embedded dictionary, 1 the synthetic block.
BENCHMARK(BM_LoadEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return kosha::RunWidgetBenchmarks(argc, argv);
}
