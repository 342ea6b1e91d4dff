// Speed of the engine: events per second for each source, whole ticks, and the
// same event draws in plain C as the yardstick. Gain 10 puts every event of
// every source in range.

#include "Acquisition.h"
#include "Measurement.h"
#include "PlainC.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace tervalo;

// The keV per channel given to both the engine's model and the plain C setup, so both sort events
// into the same channels.
constexpr double Gain10 = 3.5;

// Builds the rows for the plain C version. Nincs gets only a background row, which plain_c_setup
// reads as rate 10000 and background energy 30, so every draw is background. U238U234 parses
// TableA, and every other source parses TableB.
std::vector<std::array<double, 5>> Rows(Source source)
{
    std::vector<std::array<double, 5>> rows;
    if (source == Source::Nincs)
        return {{1, 10000, 1, 1, 30}};
    for (const std::string &row : SplitRows(source == Source::U238U234 ? TableA : TableB))
        rows.push_back(ParseRow(row));
    return rows;
}

// One iteration is one event draw. A negative channel is out of range and is not counted, but
// items processed counts every draw. Real selects the engine's precision.
template <typename Real> void EngineEvents(benchmark::State &state, Source source)
{
    SourceModel model;
    RandomGenerator random;
    model.KeVPerChannel = Gain10;
    BuildSourceModel(model, source);
    BasicAcquisition<Real> acquisition(model, random);
    std::int64_t recorded = 0;
    for (auto _ : state) {
        const int channel = acquisition.DrawEventChannel();
        if (channel >= 0) {
            ++acquisition.Histogram[channel];
            ++recorded;
        }
    }
    // Keeps the count, and with it the histogram updates, from being optimised away.
    benchmark::DoNotOptimize(recorded);
    state.SetItemsProcessed(state.iterations());
}

// One iteration is a batch of 1000 draws. Setup resets the generator, so each run draws the same
// sequence.
void PlainCEvents(benchmark::State &state, Source source)
{
    const auto rows = Rows(source);
    // Treats the vector of arrays as consecutive rows of five doubles, with no discriminator.
    plain_c_setup(reinterpret_cast<const double(*)[5]>(rows.data()), int(rows.size()), Gain10, 0.0);
    std::vector<long long> histogram(ChannelCount);
    const long long batch = 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_c_events(batch, histogram.data()));
    state.SetItemsProcessed(state.iterations() * batch);
}

// Measures whole ticks at gain 10. Items processed are the events the ticks produced, so the rate
// is events per second and the counter shows the mean events per tick.
void Ticks(benchmark::State &state, Source source)
{
    Measurement measurement;
    measurement.SetGain(10);
    measurement.Start(source);
    measurement.Enter();
    std::int64_t events = 0;
    for (auto _ : state) {
        measurement.Tick();
        events += measurement.EventsThisTick();
    }
    state.counters["events/tick"] = double(events) / double(state.iterations());
    state.SetItemsProcessed(events);
}

void Events(benchmark::State &state, Source source)
{
    EngineEvents<double>(state, source);
}
void ExtendedEvents(benchmark::State &state, Source source)
{
    EngineEvents<long double>(state, source);
}

BENCHMARK_CAPTURE(Events, nincs, Source::Nincs);
BENCHMARK_CAPTURE(Events, u238, Source::U238U234);
BENCHMARK_CAPTURE(Events, ismeretlen, Source::Ismeretlen);
BENCHMARK_CAPTURE(PlainCEvents, nincs, Source::Nincs);
BENCHMARK_CAPTURE(PlainCEvents, u238, Source::U238U234);
BENCHMARK_CAPTURE(PlainCEvents, ismeretlen, Source::Ismeretlen);
// Extended precision is measured only for Ismeretlen.
BENCHMARK_CAPTURE(ExtendedEvents, ismeretlen, Source::Ismeretlen);
BENCHMARK_CAPTURE(Ticks, nincs, Source::Nincs);
BENCHMARK_CAPTURE(Ticks, u238, Source::U238U234);
BENCHMARK_CAPTURE(Ticks, ismeretlen, Source::Ismeretlen);

} // namespace

BENCHMARK_MAIN();
