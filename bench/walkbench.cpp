// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue walk that every handler makes, beside a bare loop that only converts the same
// value lines with std::from_chars.
#include "benchcommon.h"
#include "generatedcatalogue.h"

#include "uhrd/catalogue.h"
#include "uhrd/sharedstate.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using Catalogue = const model::CatalogueLines& (*)();

void SetPerRecordCounters(benchmark::State& state, qsizetype lineCount) {
    const double records = double(lineCount / 9);
    state.counters["records"] = records;
    // Seconds a record; the console shows it scaled (ns, us).
    state.counters["per_record"] = benchmark::Counter(
        records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A whole walk as the selection makes it: the name line's bytes, then ReadStarRecord.
void WalkLines(benchmark::State& state, const model::CatalogueLines& lines) {
    uhrd::StarLines = std::make_unique<model::CatalogueLines>(lines);
    model::TStarRecord record;
    for (auto _ : state) {
        uhrd::LineCursor = 0;
        while (uhrd::LineCursor + 9 <= lines.size()) {
            const QByteArrayView name = uhrd::StarLines->utf8At(uhrd::LineCursor);
            benchmark::DoNotOptimize(name.size());
            uhrd::ReadStarRecord(record);
            benchmark::DoNotOptimize(record);
        }
    }
    uhrd::StarLines.reset();
    SetPerRecordCounters(state, lines.size());
}

void Walk(benchmark::State& state, Catalogue catalogue) {
    WalkLines(state, catalogue());
}

// The walk on generated catalogues of growing size, to show where the cost per record steps up
// as the lines outgrow the processor's caches.
void WalkBySize(benchmark::State& state) {
    static std::map<std::int64_t, model::CatalogueLines> catalogues;
    auto found = catalogues.find(state.range(0));
    if (found == catalogues.end())
        found =
            catalogues.emplace(state.range(0), bench::GenerateCatalogue(int(state.range(0)))).first;
    WalkLines(state, found->second);
}

// Only the conversion of lines 2 to 8 of each record, from bytes already in memory.
void BareFromChars(benchmark::State& state, Catalogue catalogue) {
    const model::CatalogueLines& lines = catalogue();
    std::vector<std::string> values;
    for (qsizetype i = 0; i + 9 <= lines.size(); i += 9)
        for (qsizetype j = 1; j <= 7; ++j)
            values.push_back(lines[i + j].toStdString());
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : values) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["values"] = double(values.size());
    SetPerRecordCounters(state, lines.size());
}

} // namespace

BENCHMARK_CAPTURE(Walk, embedded, &bench::Embedded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareFromChars, embedded, &bench::Embedded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walk, generated_1827, &bench::GeneratedSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareFromChars, generated_1827, &bench::GeneratedSmall)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Walk, generated_126000, &bench::GeneratedLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareFromChars, generated_126000, &bench::GeneratedLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WalkBySize)
    ->Arg(bench::SmallRecords)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(64000)
    ->Arg(bench::LargeRecords)
    ->Unit(benchmark::kMicrosecond);
