// Hindi typed as it sounds: the romanised search over every meaning of the real dictionary, beside its floors:
// one pass over the packed sound keys it scans (memchr for a byte that none of them holds) and a memmem of the
// typed text's letters over the same bytes. The index is built once, before the timings.

#include "data/EntryBlock.h"
#include "lookup/RomanHindi.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

kosha::RomanHindi& Engine()
{
    static const std::unique_ptr<kosha::RomanHindi> engine = [] {
        const auto block = kosha::LoadResourceBytes(kosha::DataResourceType, kosha::DataResource);
        if (!block) {
            throw std::runtime_error("the entry block is not among the resources");
        }
        auto made = std::make_unique<kosha::RomanHindi>(*block);
        if (!made->Load()) {
            throw std::runtime_error(made->Message());
        }
        return made;
    }();
    return *engine;
}

constexpr const char* Queries[] = {"pani", "kam", "sambandhi", "a"};

void RomanFind(benchmark::State& state)
{
    const char* query = Queries[state.range(0)];
    kosha::RomanHindi& engine = Engine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Find(query));
    }
    state.SetLabel(query);
}

// A plain search of the same bytes for the typed letters: what a scan without the sound-key folding costs.
void RomanMemmem(benchmark::State& state)
{
    const std::string query = Queries[state.range(0)];
    const std::string_view keys = Engine().PackedKeys();
    for (auto _ : state) {
        std::size_t found = 0;
        const char* at = keys.data();
        const char* const end = keys.data() + keys.size();
        while (const void* hit = memmem(at, static_cast<std::size_t>(end - at), query.data(), query.size())) {
            ++found;
            at = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(query);
}

void RomanOnePass(benchmark::State& state)
{
    const std::string_view keys = Engine().PackedKeys();
    // A byte that no sound key holds.
    unsigned char absent = 0;
    while (keys.find(static_cast<char>(absent)) != std::string_view::npos) {
        ++absent;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memchr(keys.data(), absent, keys.size()));
    }
    state.counters["bytes"] = static_cast<double>(keys.size());
}

BENCHMARK(RomanFind)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(RomanMemmem)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(RomanOnePass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
