// The two panel searches over the real entry table (the main window's list, loaded from the embedded
// dictionary) and over one million generated entries, each beside a bare memmem pass over the same column
// bytes: the floor that no scan of those cells can beat. The ratio search / memmem is what to watch.

#include "data/EntrySearch.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "listgrid/ListGridModel.h"
#include "mainwindow/MainDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using kosha::EntrySearch;
using kosha::ListGridModel;

struct Tables
{
    std::unique_ptr<kosha::MainDialog> main;
    ListGridModel generated;
};

Tables& Shared()
{
    static Tables tables;
    return tables;
}

const ListGridModel& RealTable()
{
    return Shared().main->GetEntryList().Model();
}

// One million entries made from the real ones in turn, each Latin key made distinct by its number, so that
// the cells have the dictionary's own lengths and byte mix.
void MakeGenerated(int count)
{
    const ListGridModel& real = RealTable();
    ListGridModel& table = Shared().generated;
    table.SetColumnCount(7);
    table.AllocateRows(count, count * 120);
    const int n = real.GetRowCount();
    for (int r = 0; r < count; ++r) {
        const int from = r % n;
        table.InsertRow(r, std::to_string(r + 1));
        table.SetCellText(r, 1, std::string(real.CellView(from, 1)) + std::to_string(r / n));
        for (int c = 2; c <= 6; ++c) {
            table.SetCellText(r, c, real.CellView(from, c));
        }
    }
}

const ListGridModel& TableOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? RealTable() : Shared().generated;
}

// A word that the real table has 14 times, so that even the million generated entries (each real entry about
// forty times) stay below the script search's stop after 1001 matches and every scan covers the whole table.
const std::string& ScriptQuery()
{
    static const std::string query = kosha::ScriptCodec::Encode("विद्यालय").codes;
    return query;
}

void LatinSearch(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    for (auto _ : state) {
        int found = 0;
        EntrySearch::Latin(table, "work", std::nullopt, [&](int, int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

void LatinMemmem(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    for (auto _ : state) {
        int found = 0;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            const std::string_view cell = table.CellView(r, 1);
            found += memmem(cell.data(), cell.size(), "work", 4) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

void ScriptSearch(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    const std::string& query = ScriptQuery();
    for (auto _ : state) {
        // The folding is part of every request.
        const std::string folded = kosha::NormaliseQuery(query);
        int found = 0;
        EntrySearch::Script(table, query, folded, std::nullopt, false, false, [&](int, int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

void ScriptMemmem(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    const std::string& query = ScriptQuery();
    const std::string folded = kosha::NormaliseQuery(query);
    for (auto _ : state) {
        int found = 0;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            const std::string_view key1 = table.CellView(r, 6);
            const std::string_view key2 = table.CellView(r, 5);
            found += memmem(key1.data(), key1.size(), query.data(), query.size()) != nullptr ||
                     memmem(key2.data(), key2.size(), folded.data(), folded.size()) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// Argument 0: the real entry table; 1: the million generated entries.
BENCHMARK(LatinSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kosha::SetMessageHandler([](const kosha::MessageRecord&) { return kosha::IdOk; });
    Shared().main = std::make_unique<kosha::MainDialog>();
    Shared().main->ShowModeless();
    MakeGenerated(1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shared().main.reset();
    return 0;
}
