// How the list grid scales: filling a million rows of five columns, type-ahead search in them, and rendering a
// page of the list, which must cost the same at a thousand rows as at a million.
#include "bench/WidgetBenchmarkMain.h"
#include "listgrid/ListGrid.h"
#include "listgrid/ListGridModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 5;

// Sorted keys in column 0, as the entry list holds them, and four other texts of typical lengths.
struct RowTexts
{
    std::vector<std::string> cells[Columns];
    std::size_t bytes = 0;
};

const RowTexts& Texts(int rows)
{
    static std::map<int, std::unique_ptr<RowTexts>> cache;
    std::unique_ptr<RowTexts>& texts = cache[rows];
    if (!texts) {
        texts = std::make_unique<RowTexts>();
        for (int r = 0; r < rows; ++r) {
            char key[16];
            std::snprintf(key, sizeof key, "w%07d", r);
            texts->cells[0].emplace_back(key);
            texts->cells[1].emplace_back(std::to_string(r + 1));
            texts->cells[2].emplace_back(std::string(8 + r % 13, static_cast<char>(0xA0 + r % 64)));
            texts->cells[3].emplace_back(std::string(4 + r % 5, 'n'));
            texts->cells[4].emplace_back(std::string(20 + r % 40, 'x'));
        }
        for (const auto& column : texts->cells) {
            for (const std::string& text : column) {
                texts->bytes += text.size();
            }
        }
    }
    return *texts;
}

template <class Grid> void Fill(Grid& grid, const RowTexts& texts, int rows, int poolBytes)
{
    grid.SetColumnCount(Columns);
    for (int c = 0; c < Columns; ++c) {
        grid.SetColumn(c, 120, "C", 0);
    }
    grid.AllocateRows(rows + 1000, poolBytes);
    for (int r = 0; r < rows; ++r) {
        grid.InsertRow(r, texts.cells[0][static_cast<std::size_t>(r)]);
        for (int c = 1; c < Columns; ++c) {
            grid.SetCellText(r, c, texts.cells[c][static_cast<std::size_t>(r)]);
        }
    }
}

// The main window's way: a pool sized from the data's own counts plus room for 500000 bytes more.
void BM_FillMillionRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RowTexts& texts = Texts(rows);
    for (auto _ : state) {
        kosha::ListGridModel grid;
        Fill(grid, texts, rows, static_cast<int>(texts.bytes) + 500000);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
    // Shown as time per row.
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillMillionRows)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A pool that starts small grows by 100000 bytes at a time and copies itself each time.
void BM_FillGrowingPool(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RowTexts& texts = Texts(rows);
    for (auto _ : state) {
        kosha::ListGridModel grid;
        Fill(grid, texts, rows, kosha::ListGridPool::PoolGrowth);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_FillGrowingPool)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RowTexts& texts = Texts(rows);
    static std::map<int, std::unique_ptr<kosha::ListGridModel>> grids;
    std::unique_ptr<kosha::ListGridModel>& grid = grids[rows];
    if (!grid) {
        grid = std::make_unique<kosha::ListGridModel>();
        Fill(*grid, texts, rows, static_cast<int>(texts.bytes) + 500000);
    }
    // Half the keys are stored texts, half fall between two rows (typed prefixes).
    std::mt19937 random(7);
    std::vector<std::string> keys;
    for (int i = 0; i < 4096; ++i) {
        const std::string& stored = texts.cells[0][random() % static_cast<unsigned>(rows)];
        keys.push_back(i % 2 == 0 ? stored : stored.substr(0, 5));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid->FindRow(0, keys[i++ & 4095]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindRow)->Arg(1000)->Arg(1000000);

// The floor of one FindRow: a single memcmp of the same keys against one stored key.
void BM_MemcmpKey(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RowTexts& texts = Texts(rows);
    std::mt19937 random(7);
    std::vector<std::string> keys;
    for (int i = 0; i < 4096; ++i) {
        const std::string& stored = texts.cells[0][random() % static_cast<unsigned>(rows)];
        keys.push_back(i % 2 == 0 ? stored : stored.substr(0, 5));
    }
    const std::string& middle = texts.cells[0][static_cast<std::size_t>(rows / 2)];
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i++ & 4095];
        benchmark::DoNotOptimize(std::memcmp(key.data(), middle.data(), std::min(key.size(), middle.size())));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemcmpKey)->Arg(1000000);

// One Redraw below the header of a 900 by 700 list, the work of every selection change and scroll step.
void BM_Redraw(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const RowTexts& texts = Texts(rows);
    kosha::Surface surface(1000, 700);
    kosha::ListGrid grid;
    grid.SetGridFont(21, 7, 100, 0, kosha::FaceRole::LatinFace);
    grid.SetHeaderHeight(23);
    grid.SetRowHeight(23);
    grid.SetSurface(&surface, 1000, 700);
    Fill(grid, texts, rows, static_cast<int>(texts.bytes) + 500000);
    grid.resize(900, 700);
    grid.show();
    QApplication::processEvents();
    grid.RecalcRows();
    grid.Redraw(true);
    int row = 0;
    for (auto _ : state) {
        grid.SelectRow(row);
        row = (row + 997) % rows;
    }
    state.counters["rows_drawn"] = grid.Model().RowsDrawn();
}
BENCHMARK(BM_Redraw)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return kosha::RunWidgetBenchmarks(argc, argv);
}
