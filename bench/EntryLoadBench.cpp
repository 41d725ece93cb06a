// What loading the dictionary costs: the work of LoadEntries between finding the blocks and drawing the list (the
// check of the article block, and the check of the entry block with the fill of the entry list in one pass), on
// the embedded dictionary and on the largest entry block the header can count, made by the entry block builder
// from synthetic entries (which has no article block). Beside each, a plain copy of the bytes that the rows are
// made from, in the same run, as the floor that no loader can beat.
//
// Each benchmark reports per_entry, the time per entry.
#include "bench/WidgetBenchmarkMain.h"
#include "data/ArticleBlock.h"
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

// The embedded article block, or nothing when the program has none that passes its check.
std::string_view RealArticles()
{
    static const std::string_view block = [] {
        const auto found = kosha::LoadResourceBytes(kosha::DataResourceType, kosha::ArticleResource);
        return found && kosha::ArticleBlock::Check(*found).empty() ? *found : std::string_view();
    }();
    return block;
}

std::string_view BlockFor(int which)
{
    return which == 0 ? RealBlock() : SyntheticBlock();
}

std::string_view ArticlesFor(int which)
{
    return which == 0 ? RealArticles() : std::string_view();
}

kosha::ListGrid& List()
{
    static const std::unique_ptr<kosha::ListGrid> list = [] {
        auto grid = std::make_unique<kosha::ListGrid>();
        grid->SetColumnCount(kosha::EntryListLoader::ColumnCount);
        for (int c = 0; c < kosha::EntryListLoader::ColumnCount; ++c) {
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

// The checks and the fill: what LoadEntries does with the blocks.
void BM_LoadEntries(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    const std::string_view articles = ArticlesFor(static_cast<int>(state.range(0)));
    const kosha::EntryKeyMap keyMap(kosha::EntryKeyMap::FromText, kosha::EntryKeyMap::ToText);
    kosha::ListGrid& list = List();
    for (auto _ : state) {
        const bool articlesSound = !articles.empty() && kosha::ArticleBlock::Check(articles).empty();
        if (!kosha::EntryListLoader::Load(list.Model(), block, keyMap, articlesSound ? articles : std::string_view())
                 .empty()) {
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

// The entry block's check alone.
void BM_CheckBlock(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EntryBlock::Check(block));
    }
    Report(state, block);
}

// The article block's check alone (the real dictionary only).
void BM_CheckArticles(benchmark::State& state)
{
    const std::string_view articles = RealArticles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kosha::ArticleBlock::Check(articles));
    }
    Report(state, RealBlock());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(articles.size()));
}

// The bytes that the list's rows are made from: the entry block and, for the real dictionary, the article block's
// packed headword table (from the first row's length byte to the end of the last headword). The rest of the
// article block, the articles, is not needed for the list.
std::string_view HeadwordTable(std::string_view articles)
{
    if (articles.empty() || kosha::ArticleBlock::RowCount(articles) == 0) {
        return {};
    }
    const std::string_view first = kosha::ArticleBlock::Headword(articles, 0);
    const std::string_view last = kosha::ArticleBlock::Headword(articles, kosha::ArticleBlock::RowCount(articles) - 1);
    return std::string_view(first.data() - 1, static_cast<std::size_t>(last.data() + last.size() - first.data() + 1));
}

// The floor: a plain copy of the bytes that the rows are made from into memory that is already there.
void BM_CopyBytes(benchmark::State& state)
{
    const std::string_view block = BlockFor(static_cast<int>(state.range(0)));
    const std::string_view headwords = HeadwordTable(ArticlesFor(static_cast<int>(state.range(0))));
    std::vector<char> copy(block.size() + headwords.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), block.data(), block.size());
        if (!headwords.empty()) {
            std::memcpy(copy.data() + block.size(), headwords.data(), headwords.size());
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    Report(state, block);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(copy.size()));
}

// Argument 0 is the embedded dictionary, 1 the synthetic block.
BENCHMARK(BM_LoadEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckArticles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return kosha::RunWidgetBenchmarks(argc, argv);
}
