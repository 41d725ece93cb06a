// The two panel searches over the real entry table (the main window's list, loaded from the embedded
// dictionary) and over one million generated entries, each beside its floor: one pass over exactly the bytes
// the search looks at, laid end to end (memchr for a byte that none of them holds), which no scan of those
// cells can beat. The searches run as the panels run them: over the key columns laid out for scanning
// (EntrySearch::ScanColumns), laid out before the timing starts. Beside them, the same cells searched with a
// memmem call per cell and the searches cell by cell through the table (EntrySearch's plain overloads), for
// comparison; and the one-time layout of the key columns, which the first search pays, beside a copy of the
// same bytes into new memory.

#include "data/EntrySearch.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "listgrid/ListGridModel.h"
#include "mainwindow/MainDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kosha::EntrySearch;
using kosha::ListGridModel;

struct Tables
{
    std::unique_ptr<kosha::MainDialog> main;
    ListGridModel generated;
    // The key columns of the two tables laid out for the searches, as the main window keeps them.
    EntrySearch::ScanColumns columns[2];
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

// One million entries made from the real ones in turn, each Latin headword and its folded key made distinct by
// its number, so that the cells have the dictionary's own lengths and byte mix.
void MakeGenerated(int count)
{
    const ListGridModel& real = RealTable();
    ListGridModel& table = Shared().generated;
    const int columns = real.GetColumnCount();
    table.SetColumnCount(static_cast<std::uint8_t>(columns));
    table.AllocateRows(count, count * 140);
    const int n = real.GetRowCount();
    for (int r = 0; r < count; ++r) {
        const int from = r % n;
        table.InsertRow(r, std::to_string(r + 1));
        for (int c = 1; c < columns; ++c) {
            std::string text(real.CellView(from, c));
            if (c == EntrySearch::LatinColumn || c == EntrySearch::FoldedKeyColumn) {
                text += std::to_string(r / n);
            }
            table.SetCellText(r, c, text);
        }
    }
}

const ListGridModel& TableOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? RealTable() : Shared().generated;
}

// The laid-out key columns of the benchmark's table, laid out on first use (outside the timing).
EntrySearch::ScanColumns& ColumnsOf(const benchmark::State& state)
{
    EntrySearch::ScanColumns& columns = Shared().columns[state.range(0) == 0 ? 0 : 1];
    columns.Prepare(TableOf(state));
    return columns;
}

// A word that the real table has 14 times, so that even the million generated entries (each real entry about
// forty times) give fewer matches than a result list holds, as most searches do.
const std::string& ScriptQuery()
{
    static const std::string query = kosha::ScriptCodec::Encode("विद्यालय").codes;
    return query;
}

// The bytes of the given columns of every row, laid end to end in one buffer, and a byte that none of them is.
struct ColumnBytes
{
    std::string bytes;
    unsigned char absent = 0;
};

ColumnBytes Concatenate(const ListGridModel& table, std::initializer_list<int> columns)
{
    ColumnBytes out;
    std::array<bool, 256> seen{};
    for (int r = 0; r < table.GetRowCount(); ++r) {
        for (int c : columns) {
            const std::string_view cell = table.CellView(r, c);
            out.bytes += cell;
            for (unsigned char b : cell) {
                seen[b] = true;
            }
        }
    }
    while (out.absent < 255 && seen[out.absent]) {
        ++out.absent;
    }
    if (seen[out.absent]) {
        throw std::runtime_error("every byte value occurs in the searched columns");
    }
    return out;
}

// One pass over the bytes: glibc's memchr reads them with the widest vector loads the processor has and, as the
// byte is absent, never stops early.
void OnePass(benchmark::State& state, const ColumnBytes& columns, int rows)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memchr(columns.bytes.data(), columns.absent, columns.bytes.size()));
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(columns.bytes.size()));
}

// The Latin search as the panel runs it.
void LatinSearch(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    EntrySearch::ScanColumns& columns = ColumnsOf(state);
    for (auto _ : state) {
        int found = 0;
        EntrySearch::Latin(table, columns, "work", std::nullopt, [&](int, int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// The same search cell by cell through the table.
void LatinCellByCell(benchmark::State& state)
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
            const std::string_view cell = table.CellView(r, EntrySearch::FoldedKeyColumn);
            found += memmem(cell.data(), cell.size(), "work", 4) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// The floor of the Latin search: one pass over the bytes of the folded keys, the column it looks in (the
// headword column is read only for the rows that match, to rank them).
void LatinOnePass(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    OnePass(state, Concatenate(table, {EntrySearch::FoldedKeyColumn}), table.GetRowCount());
}

// The script search as the panel runs it.
void ScriptSearch(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    EntrySearch::ScanColumns& columns = ColumnsOf(state);
    const std::string& query = ScriptQuery();
    for (auto _ : state) {
        // The folding is part of every request.
        const std::string folded = kosha::NormaliseQuery(query);
        int found = 0;
        EntrySearch::Script(table, columns, query, folded, std::nullopt, false, false, [&](int, int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// The same search cell by cell through the table.
void ScriptCellByCell(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    const std::string& query = ScriptQuery();
    for (auto _ : state) {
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

// The floor of the script search: one pass over the bytes of the two key columns it looks in, 6 and 5.
void ScriptOnePass(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    OnePass(state, Concatenate(table, {EntrySearch::MainKeyColumn, EntrySearch::SecondKeyColumn}), table.GetRowCount());
}

// The layout of the three key columns that the first search makes, from the table's cells.
void ScanLayout(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    for (auto _ : state) {
        EntrySearch::ScanColumns columns;
        columns.Prepare(table);
        benchmark::DoNotOptimize(columns.FoldedKeys().ByteCount());
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// Its floor: the bytes of the same three columns, laid end to end beforehand, copied into new memory.
void ScanLayoutCopy(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    const ColumnBytes columns =
        Concatenate(table, {EntrySearch::FoldedKeyColumn, EntrySearch::MainKeyColumn, EntrySearch::SecondKeyColumn});
    for (auto _ : state) {
        auto copy = std::make_unique_for_overwrite<char[]>(columns.bytes.size());
        std::memcpy(copy.get(), columns.bytes.data(), columns.bytes.size());
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(columns.bytes.size()));
}

// Argument 0: the real entry table; 1: the million generated entries.
BENCHMARK(LatinSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinOnePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptOnePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinCellByCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptCellByCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanLayoutCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
