// The two panel searches over the real entry table (the main window's list, loaded from the embedded
// dictionary) and over one million generated entries, each beside its floor: one pass over exactly the bytes
// the search looks at, laid end to end (memchr for a byte that none of them holds), which no scan of those
// cells can beat. Beside both, the same cells searched with a memmem call per cell, for comparison with what
// a plain per-cell search costs. The ratio search / one pass is what to watch. Last, a sketch of a search over
// the columns laid end to end (ColumnScan, not the program's), to show how near the floor a search can come.

#include "data/EntrySearch.h"
#include "data/NormaliseQuery.h"
#include "data/ScriptCodec.h"
#include "listgrid/ListGridModel.h"
#include "mainwindow/MainDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <immintrin.h>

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

// A word that the real table has 14 times, so that even the million generated entries (each real entry about
// forty times) stay below the script search's stop after 1001 matches and every scan covers the whole table.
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

// The floor of the script search: one pass over the bytes of the two key columns it looks in, 6 and 5.
void ScriptOnePass(benchmark::State& state)
{
    const ListGridModel& table = TableOf(state);
    OnePass(state, Concatenate(table, {EntrySearch::MainKeyColumn, EntrySearch::SecondKeyColumn}), table.GetRowCount());
}

// A sketch of a search that can come near the floor, for comparison; the program does not use it. A column's
// cells are laid end to end once, each followed by a byte that neither a cell nor the query holds, with each
// row's start beside them. A search then tests 32 positions at a time for the query's first and last byte
// (two vector compares), compares the whole query only where both agree, and finds the row of a match by a
// binary search over the starts from the last match on. A match cannot reach over a separator, and a row is
// reported once.
class ColumnScan
{
public:
    ColumnScan(const ListGridModel& table, int column)
    {
        std::array<bool, 256> seen{};
        const int rows = table.GetRowCount();
        starts.reserve(static_cast<std::size_t>(rows) + 1);
        for (int r = 0; r < rows; ++r) {
            const std::string_view cell = table.CellView(r, column);
            starts.push_back(static_cast<std::int32_t>(bytes.size()));
            bytes += cell;
            bytes += '\0';
            for (unsigned char b : cell) {
                seen[b] = true;
            }
        }
        starts.push_back(static_cast<std::int32_t>(bytes.size()));
        while (separator < 255 && seen[separator]) {
            ++separator;
        }
        for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
            bytes[static_cast<std::size_t>(starts[r + 1]) - 1] = static_cast<char>(separator);
        }
        // Room for the last vector loads past the end.
        bytes.append(2 * 64 + 200, static_cast<char>(separator));
    }

    // Calls found(row) for every row whose cell holds `query` (not empty, without the separator), in order.
    template <class Found> __attribute__((target("avx2"))) void Find(std::string_view query, Found&& found) const
    {
        const std::size_t m = query.size();
        const std::size_t end = static_cast<std::size_t>(starts.back());
        const char* text = bytes.data();
        const __m256i first = _mm256_set1_epi8(query.front());
        const __m256i last = _mm256_set1_epi8(query.back());
        std::size_t row = 0;
        std::size_t rowEnd = 0;
        for (std::size_t i = 0; i < end; i += 64) {
            const auto* at0 = reinterpret_cast<const __m256i*>(text + i);
            const auto* at1 = reinterpret_cast<const __m256i*>(text + i + m - 1);
            const __m256i lo = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(at0), first),
                                                _mm256_cmpeq_epi8(_mm256_loadu_si256(at1), last));
            const __m256i hi = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(at0 + 1), first),
                                                _mm256_cmpeq_epi8(_mm256_loadu_si256(at1 + 1), last));
            std::uint64_t mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(lo)) |
                                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(hi))) << 32;
            while (mask != 0) {
                const std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(mask));
                mask &= mask - 1;
                if (at < rowEnd || at >= end || std::memcmp(text + at, query.data(), m) != 0) {
                    continue;
                }
                row = static_cast<std::size_t>(std::upper_bound(starts.begin() + static_cast<std::ptrdiff_t>(row),
                                                                starts.end() - 1, static_cast<std::int32_t>(at)) -
                                               starts.begin() - 1);
                rowEnd = static_cast<std::size_t>(starts[row + 1]);
                found(static_cast<int>(row));
            }
        }
    }

private:
    std::string bytes;
    std::vector<std::int32_t> starts;
    unsigned char separator = 1;
};

void LatinColumnScan(benchmark::State& state)
{
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("the sketch needs AVX2");
        return;
    }
    const ListGridModel& table = TableOf(state);
    const ColumnScan scan(table, EntrySearch::FoldedKeyColumn);
    for (auto _ : state) {
        int found = 0;
        scan.Find("work", [&](int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

void ScriptColumnScan(benchmark::State& state)
{
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("the sketch needs AVX2");
        return;
    }
    const ListGridModel& table = TableOf(state);
    const ColumnScan mainKeys(table, EntrySearch::MainKeyColumn);
    const ColumnScan secondKeys(table, EntrySearch::SecondKeyColumn);
    const std::string& query = ScriptQuery();
    std::vector<int> rows;
    for (auto _ : state) {
        const std::string folded = kosha::NormaliseQuery(query);
        rows.clear();
        mainKeys.Find(query, [&](int row) { rows.push_back(row); });
        secondKeys.Find(folded, [&](int row) { rows.push_back(row); });
        std::sort(rows.begin(), rows.end());
        benchmark::DoNotOptimize(std::unique(rows.begin(), rows.end()) - rows.begin());
    }
    state.SetItemsProcessed(state.iterations() * table.GetRowCount());
}

// Argument 0: the real entry table; 1: the million generated entries.
BENCHMARK(LatinSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinOnePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptOnePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptMemmem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinColumnScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptColumnScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
