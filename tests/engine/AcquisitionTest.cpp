/*
 * Checks the acquisition counter against pinned numbers. ChannelOf maps a position to a channel.
 * Engine bundles a SourceModel, a RandomGenerator and an Acquisition bound to both, and the tests
 * drive it through Start, which clears, sets keV per channel, builds the model and pre-runs, and
 * then through DrawTick/EndTick pairs. The checks cover expected events per tick, the pass
 * fraction the pre-run measures, real and live time, preset stops, counts beyond 32 bits,
 * repeatability, and that double and long double evaluation draw identical events.
 */
#include "Acquisition.h"
#include "Measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tervalo;

namespace {

// One row: a position and the channel it must give, with -1 meaning outside the spectrum.
struct ChannelCase
{
    double Position;
    int Channel;
};

class ChannelRuleTest : public testing::TestWithParam<ChannelCase>
{
};

TEST_P(ChannelRuleTest, RoundsHalvesToEvenAndLosesWhatIsOutside)
{
    // The long double form must give the same channel, so the rule does not depend on the float
    // type.
    EXPECT_EQ(ChannelOf(GetParam().Position), GetParam().Channel);
    EXPECT_EQ(ChannelOf<long double>(GetParam().Position), GetParam().Channel);
}

// Halves round to even, so 2.5 gives 2, 3.5 gives 4 and 4096.5 gives 4096. -0.5 rounds to 0 and is
// kept, while -0.51 rounds to -1 and 4096.51 to 4097, both outside; huge, infinite and NaN
// positions are outside too.
INSTANTIATE_TEST_SUITE_P(
    Positions, ChannelRuleTest,
    testing::Values(ChannelCase{-0.5, 0}, ChannelCase{-0.51, -1}, ChannelCase{4096.5, 4096},
                    ChannelCase{4096.51, -1}, ChannelCase{2.5, 2}, ChannelCase{3.5, 4},
                    ChannelCase{1349.14, 1349}, ChannelCase{-1e300, -1},
                    ChannelCase{std::numeric_limits<double>::infinity(), -1},
                    ChannelCase{std::numeric_limits<double>::quiet_NaN(), -1}));

// The program's one model and generator, made fresh for every test.
struct Engine
{
    SourceModel Model;
    RandomGenerator Random;
    // Model and Random are declared first, so they are built before Counter, which is constructed
    // from both.
    Acquisition Counter{Model, Random};

    // Order matters: the counts are cleared, then keV per channel is set before the model is
    // built, and last the pre-run measures where events land and sets up the first tick's event
    // count.
    void Start(Source source, double keVPerChannel)
    {
        Counter.Clear();
        Model.KeVPerChannel = keVPerChannel;
        BuildSourceModel(Model, source);
        Counter.PreRun();
    }

    // A tick is a DrawTick followed by an EndTick; the tests below show that ten ticks make one
    // second of real time.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            Counter.DrawTick();
            Counter.EndTick();
        }
    }
};

TEST(Acquisition, ExpectedEventsPerTickFollowThePassFraction)
{
    struct Case
    {
        tervalo::Source Source;
        double PassFraction;
        std::int32_t Expected;
    };
    // Only the events that land in range take dead time, so a smaller pass
    // fraction leaves more events per tick.
    for (const Case &c : {Case{Source::Nincs, 1.0, 865}, Case{Source::U238U234, 1.0, 896},
                          Case{Source::Ismeretlen, 1.0, 986}, Case{Source::Ismeretlen, 0.5, 1068},
                          Case{Source::U238U234, 0.25, 1001}}) {
        Engine engine;
        BuildSourceModel(engine.Model, c.Source);
        EXPECT_EQ(engine.Counter.ExpectedEvents(c.PassFraction), c.Expected);
    }
}

TEST(Acquisition, PreRunMeasuresThePassFraction)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    // At 10 keV per channel every Nincs event lands in range.
    EXPECT_EQ(engine.Counter.PassFraction, 1.0);
    EXPECT_EQ(engine.Counter.EventsThisTick(), 865);
    EXPECT_EQ(engine.Counter.EventIndex(), 0);
    // The pre-run records nothing but advances the generator.
    EXPECT_EQ(engine.Counter.TotalCounts, 0);
    // The state has moved off its starting value of 0.
    EXPECT_NE(engine.Random.RandomState, 0u);

    // At 0.7 keV per channel every line lies beyond channel 4096.
    engine.Start(Source::U238U234, 35.0 / 50);
    // Only background passes then. In the table used in SamplerTest, 10000 is the background rate
    // and 420 is the sum of the line rates, 60 + 150 + 47 + 163.
    EXPECT_NEAR(engine.Counter.PassFraction, 10000.0 / 10420, 0.02);
    engine.Ticks(20);
    for (int channel = 1000; channel < ChannelCount; ++channel)
        ASSERT_EQ(engine.Counter.Histogram[channel], 0) << channel;
}

TEST(Acquisition, EveryTickDrawsItsEventsCountedFromZero)
{
    Engine engine;
    engine.Start(Source::U238U234, 3.5);
    EXPECT_EQ(engine.Counter.PassFraction, 1.0);
    std::int64_t drawn = 0;
    for (int tick = 0; tick < 100; ++tick) {
        engine.Counter.DrawTick();
        // After DrawTick the index has run through all of the tick's events; EndTick sets it back
        // to 0.
        EXPECT_EQ(engine.Counter.EventIndex(), engine.Counter.EventsThisTick());
        drawn += engine.Counter.EventsThisTick();
        engine.Counter.EndTick();
        EXPECT_EQ(engine.Counter.EventIndex(), 0);
    }
    // Every event lands in range, so every drawn event is counted.
    EXPECT_EQ(engine.Counter.TotalCounts, drawn);
    // The mean per tick stays near ExpectedEvents(1.0) for this source, which is 896.
    EXPECT_NEAR(double(drawn) / 100, 896, 10);
    EXPECT_EQ(engine.Counter.TickCount, 100);
    EXPECT_EQ(engine.Counter.RealTimeSeconds(), 10);
    // 10 s less 0.0000156 s per counted event: about 89600 counts x 0.0000156 is 1.398 s, which
    // leaves about 8.602 s.
    EXPECT_NEAR(engine.Counter.LiveTime(), 8.602, 0.01);
}

TEST(Acquisition, LiveTimeAndWholeSeconds)
{
    Engine engine;
    engine.Start(Source::Ismeretlen, 3.5);
    engine.Ticks(9);
    // Nine ticks are 0.9 s; the tenth completes the first whole second.
    EXPECT_FALSE(engine.Counter.AtWholeSecond());
    engine.Ticks(1);
    EXPECT_TRUE(engine.Counter.AtWholeSecond());
    // EXPECT_DOUBLE_EQ pins the formula itself: one second less 0.0000156 s for each counted
    // event.
    EXPECT_DOUBLE_EQ(engine.Counter.LiveTime(), 1 - double(engine.Counter.TotalCounts) * 0.0000156);
}

TEST(Acquisition, PresetTimeStopsAtItsTickEvenForTheLargestPreset)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    engine.Ticks(49);
    // A preset in seconds is reached after preset x 10 ticks. 49 ticks fall short of 5 s and 50
    // reach it, while a preset of 0 is not reached.
    EXPECT_FALSE(engine.Counter.PresetReached(5));
    engine.Ticks(1);
    EXPECT_TRUE(engine.Counter.PresetReached(5));
    EXPECT_FALSE(engine.Counter.PresetReached(0));
    // x 10 in 32 bits would wrap negative and stop such a run at once.
    EXPECT_FALSE(engine.Counter.PresetReached(std::numeric_limits<std::int32_t>::max()));
    // 214748365 x 10 = 2147483650 is just over INT32_MAX, the smallest preset whose tick count no
    // longer fits in 32 bits.
    EXPECT_FALSE(engine.Counter.PresetReached(214748365));
}

TEST(Acquisition, CountsPastTheThirtyTwoBitRange)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    // Both totals start just below INT32_MAX, so one tick of about 865 events must carry them past
    // it.
    engine.Counter.TotalCounts = std::numeric_limits<std::int32_t>::max() - 10;
    for (std::int64_t &count : engine.Counter.Histogram)
        count = std::numeric_limits<std::int32_t>::max() - 10;
    engine.Ticks(1);
    EXPECT_GT(engine.Counter.TotalCounts,
              std::int64_t(std::numeric_limits<std::int32_t>::max()) + 800);
    // Channel 3 is 30 keV at 10 keV per channel, near the background mean, so it gains counts too.
    EXPECT_GT(engine.Counter.Histogram[3], std::int64_t(std::numeric_limits<std::int32_t>::max()));
}

TEST(Acquisition, FreshEnginesRepeatTheSameSpectra)
{
    Engine first, second;
    for (Engine *engine : {&first, &second}) {
        engine->Start(Source::U238U234, 3.5);
        engine->Ticks(30);
    }
    // Each generator starts from state 0 and nothing else varies, so both runs give identical
    // histograms and end states.
    EXPECT_EQ(first.Counter.Histogram, second.Counter.Histogram);
    EXPECT_EQ(first.Random.RandomState, second.Random.RandomState);
}

// The program evaluates in double; the formulas are defined with extended
// intermediates. Over a long series of all three sources, gains and
// discriminator levels both must count the very same events, each with its
// own model and generator.
TEST(Acquisition, DoubleEvaluationCountsWhatExtendedCounts)
{
    Measurement inDouble;
    BasicMeasurement<long double> inExtended;
    const MeasurementStep steps[] = {
        {true, Source::Nincs, std::nullopt, 0, 500}, {true, Source::U238U234, 10, 0, 3000},
        {true, Source::Ismeretlen, 10, 0, 3000},     {true, Source::U238U234, 20, 300, 2000},
        {true, Source::Ismeretlen, 2, 999, 1000},    {false, Source::Ismeretlen, 50, 40, 1000},
        {true, Source::U238U234, 5, 123, 1500},      {true, Source::Nincs, 1, 7, 500},
    };
    for (const MeasurementStep &step : steps) {
        // With zero ticks, Replay only sets up source, gain and position, so the ticks can be
        // driven here one at a time and compared as they happen.
        MeasurementStep setUp = step;
        setUp.Ticks = 0;
        inDouble.Replay(setUp);
        inExtended.Replay(setUp);
        for (std::int64_t tick = 0; tick < step.Ticks; ++tick) {
            inDouble.Tick();
            inExtended.Tick();
            // ASSERT stops at the first tick whose event counts differ.
            ASSERT_EQ(inDouble.EventsThisTick(), inExtended.EventsThisTick()) << "tick " << tick;
        }
        // After each step the pass fraction, generator state, histogram and total must match
        // exactly, not just closely.
        ASSERT_EQ(inDouble.PassFraction(), inExtended.PassFraction());
        ASSERT_EQ(inDouble.Random().RandomState, inExtended.Random().RandomState);
        ASSERT_EQ(inDouble.Histogram(), inExtended.Histogram());
        ASSERT_EQ(inDouble.TotalCounts(), inExtended.TotalCounts());
        EXPECT_GT(inDouble.TotalCounts(), 0);
    }
}

} // namespace
