#include "Acquisition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tervalo;

namespace {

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
    EXPECT_EQ(ChannelOf(GetParam().Position), GetParam().Channel);
    EXPECT_EQ(ChannelOf<long double>(GetParam().Position), GetParam().Channel);
}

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
    Acquisition Counter{Model, Random};

    void Start(Source source, double keVPerChannel)
    {
        Counter.Clear();
        Model.KeVPerChannel = keVPerChannel;
        BuildSourceModel(Model, source);
        Counter.PreRun();
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            Counter.DrawTick();
            Counter.EndTick();
        }
    }
};

TEST(Acquisition, ExpectedEventsPerTickAtFullPassFraction)
{
    for (const auto &[source, expected] :
         {std::pair{Source::Nincs, 865}, std::pair{Source::U238U234, 896},
          std::pair{Source::Ismeretlen, 986}}) {
        Engine engine;
        BuildSourceModel(engine.Model, source);
        EXPECT_EQ(engine.Counter.ExpectedEvents(1.0), expected);
    }
}

TEST(Acquisition, PreRunMeasuresThePassFraction)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    EXPECT_EQ(engine.Counter.PassFraction, 1.0);
    EXPECT_EQ(engine.Counter.EventsThisTick, 865);
    EXPECT_EQ(engine.Counter.EventIndex, 0);
    // The pre-run records nothing but advances the generator.
    EXPECT_EQ(engine.Counter.TotalCounts, 0);
    EXPECT_NE(engine.Random.RandomState, 0u);

    // At 0.7 keV per channel every line lies beyond channel 4096.
    engine.Start(Source::U238U234, 35.0 / 50);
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
        EXPECT_EQ(engine.Counter.EventIndex, engine.Counter.EventsThisTick);
        drawn += engine.Counter.EventsThisTick;
        engine.Counter.EndTick();
        EXPECT_EQ(engine.Counter.EventIndex, 0);
    }
    // Every event lands in range, so every drawn event is counted.
    EXPECT_EQ(engine.Counter.TotalCounts, drawn);
    EXPECT_NEAR(double(drawn) / 100, 896, 10);
    EXPECT_EQ(engine.Counter.TickCount, 100);
    EXPECT_EQ(engine.Counter.RealTimeSeconds(), 10);
    EXPECT_NEAR(engine.Counter.LiveTime(), 8.602, 0.01);
}

TEST(Acquisition, LiveTimeAndWholeSeconds)
{
    Engine engine;
    engine.Start(Source::Ismeretlen, 3.5);
    engine.Ticks(9);
    EXPECT_FALSE(engine.Counter.AtWholeSecond());
    engine.Ticks(1);
    EXPECT_TRUE(engine.Counter.AtWholeSecond());
    EXPECT_DOUBLE_EQ(engine.Counter.LiveTime(), 1 - double(engine.Counter.TotalCounts) * 0.0000156);
}

TEST(Acquisition, PresetTimeStopsAtItsTickEvenForTheLargestPreset)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    engine.Ticks(49);
    EXPECT_FALSE(engine.Counter.PresetReached(5));
    engine.Ticks(1);
    EXPECT_TRUE(engine.Counter.PresetReached(5));
    EXPECT_FALSE(engine.Counter.PresetReached(0));
    // x 10 in 32 bits would wrap negative and stop such a run at once.
    EXPECT_FALSE(engine.Counter.PresetReached(std::numeric_limits<std::int32_t>::max()));
    EXPECT_FALSE(engine.Counter.PresetReached(214748365));
}

TEST(Acquisition, CountsPastTheThirtyTwoBitRange)
{
    Engine engine;
    engine.Start(Source::Nincs, 10.0);
    engine.Counter.TotalCounts = std::numeric_limits<std::int32_t>::max() - 10;
    for (std::int64_t &count : engine.Counter.Histogram)
        count = std::numeric_limits<std::int32_t>::max() - 10;
    engine.Ticks(1);
    EXPECT_GT(engine.Counter.TotalCounts,
              std::int64_t(std::numeric_limits<std::int32_t>::max()) + 800);
    EXPECT_GT(engine.Counter.Histogram[3], std::int64_t(std::numeric_limits<std::int32_t>::max()));
}

TEST(Acquisition, FreshEnginesRepeatTheSameSpectra)
{
    Engine first, second;
    for (Engine *engine : {&first, &second}) {
        engine->Start(Source::U238U234, 3.5);
        engine->Ticks(30);
    }
    EXPECT_EQ(first.Counter.Histogram, second.Counter.Histogram);
    EXPECT_EQ(first.Random.RandomState, second.Random.RandomState);
}

// The program evaluates in double; the formulas are defined with extended
// intermediates. Over a long series of all three sources, gains and
// discriminator levels both must count the very same events.
TEST(Acquisition, DoubleEvaluationCountsWhatExtendedCounts)
{
    SourceModel model;
    RandomGenerator fast, exact;
    Acquisition inDouble(model, fast);
    BasicAcquisition<long double> inExtended(model, exact);

    struct Step
    {
        tervalo::Source Source;
        double KeVPerChannel;
        int Position;
        int Ticks;
    };
    const Step steps[] = {
        {Source::Nincs, 10.0, 0, 500},
        {Source::U238U234, 3.5, 0, 3000},
        {Source::Ismeretlen, 3.5, 0, 3000},
        {Source::U238U234, 1.75, 300, 2000},
        {Source::Ismeretlen, 35.0 / 2, 999, 1000},
        {Source::Ismeretlen, 0.7, 40, 1000},
        {Source::U238U234, 35.0 / 5, 123, 1500},
        {Source::Nincs, 35.0, 7, 500},
    };
    for (const Step &step : steps) {
        model.KeVPerChannel = step.KeVPerChannel;
        model.DiscriminatorKeV = step.Position * 0.5;
        BuildSourceModel(model, step.Source);
        inDouble.Clear();
        inExtended.Clear();
        inDouble.PreRun();
        inExtended.PreRun();
        ASSERT_EQ(inDouble.PassFraction, inExtended.PassFraction);
        for (int tick = 0; tick < step.Ticks; ++tick) {
            inDouble.DrawTick();
            inExtended.DrawTick();
            ASSERT_EQ(inDouble.EventsThisTick, inExtended.EventsThisTick) << "tick " << tick;
            inDouble.EndTick();
            inExtended.EndTick();
        }
        ASSERT_EQ(fast.RandomState, exact.RandomState);
        ASSERT_EQ(inDouble.Histogram, inExtended.Histogram);
        ASSERT_EQ(inDouble.TotalCounts, inExtended.TotalCounts);
        EXPECT_GT(inDouble.TotalCounts, 0);
    }
}

} // namespace
