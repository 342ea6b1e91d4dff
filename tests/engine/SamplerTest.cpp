/*
 * Checks the generator and event sampler: the first states and deviates of RandomGenerator, the
 * spread and paired draws of its Gaussian deviate, how EventSampler picks a component by
 * cumulative rate, and the core and tail shape of a line's energy. StateBefore inverts one
 * generator step so that a test can force the value of the next draw. ModelWithLine builds a model
 * whose draws all fall on a single line.
 */
#include "rndE.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tervalo;

namespace {

// The state whose successor is `next`: the multiplier is odd, so it has an
// inverse modulo 2^32 (Newton's iteration doubles the correct bits each time).
std::uint32_t StateBefore(std::uint32_t next)
{
    // A step maps the state to a x state + 1 mod 2^32, so the one before next is (next - 1) x
    // a^-1; StateBefore(1) = 0 checks this.
    const std::uint32_t a = 134775813u;
    std::uint32_t inverse = a;
    // An odd a has a x a = 1 mod 8, so the seed is right to 3 bits; five steps give 3, 6, 12, 24
    // and then 48 >= 32 bits.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - a * inverse;
    return (next - 1u) * inverse;
}

SourceModel ModelWithLine(const std::string &line)
{
    SourceModel model;
    // The columns are energy, rate, sigma, tail start in sigmas and tail length, separated by
    // tabs; the first row has rate 0.
    ParseSourceTable({"1\t0\t1\t1\t30", line}, model.SourceTable);
    // With TotalRate equal to the first cumulative rate, every t stays within that slot, so each
    // event comes from the line.
    model.TotalRate = model.SourceTable.CumulativeRate[0];
    return model;
}

TEST(RandomGenerator, FirstStatesAndDeviates)
{
    RandomGenerator random;
    EXPECT_EQ(random.RandomState, 0u);
    const double first[] = {2.3283064365386963e-10, 0.031379939522594213, 0.8610484672244638,
                            0.20258096512407064};
    for (double expected : first)
        EXPECT_EQ(random.UniformDeviate(), expected);
    for (std::uint32_t expected : {1172187917u, 2884733762u}) {
        random.UniformDeviate();
        EXPECT_EQ(random.RandomState, expected);
    }
    EXPECT_EQ(StateBefore(1u), 0u);
}

TEST(RandomGenerator, GaussianDeviateHasTheRequestedSpreadAndUsesPairsOfDraws)
{
    RandomGenerator random;
    const int n = 200000;
    double sum = 0, squares = 0;
    std::uint64_t draws = 0;
    for (int i = 0; i < n; ++i) {
        RandomGenerator before = random;
        const double x = random.GaussianDeviate<double>(896.0, std::sqrt(896.0));
        sum += x;
        squares += x * x;
        int steps = 0;
        while (before.RandomState != random.RandomState) {
            before.UniformDeviate();
            ++steps;
        }
        // Stepping a copy until it catches up counts the uniform draws taken; an even count shows
        // they come in pairs.
        EXPECT_EQ(steps % 2, 0);
        draws += std::uint64_t(steps);
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 896.0, 0.2);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), std::sqrt(896.0), 0.2);
    // Polar acceptance is pi/4.
    EXPECT_NEAR(double(draws) / n, 2 / (M_PI / 4), 0.02);
}

struct ChoiceCase
{
    std::uint32_t NextState; // t = NextState when TotalRate is 2^32
    double Low, High;        // where the drawn energy must lie
};

class ComponentChoiceTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(ComponentChoiceTest, PicksTheFirstSlotWhoseCumulativeRateIsNotBelowT)
{
    // The rates of "U238 / U234" with lines far enough apart to tell them by energy.
    SourceModel model;
    // The cumulative rates of the four lines are 60, 210, 257 and 420, with the background after
    // them.
    ParseSourceTable({"1\t10000\t1\t1\t30", "1000\t60\t12\t1.5\t30", "2000\t150\t12\t1.5\t30",
                      "3000\t47\t12\t1.5\t30", "4000\t163\t12\t1.5\t30"},
                     model.SourceTable);
    model.TotalRate = 4294967296.0; // makes t an exact whole number
    RandomGenerator random;
    // Forcing the next state forces t, since the draw is NextState / 2^32 and TotalRate is 2^32.
    random.RandomState = StateBefore(GetParam().NextState);
    EventSampler<double> sampler(model, random);
    const double energy = sampler.SampleEventEnergy();
    EXPECT_GE(energy, GetParam().Low);
    EXPECT_LE(energy, GetParam().High);
}

// t = 60 and t = 257 equal a slot's cumulative rate and take that slot. 61 goes on to the next
// slot, and 421 is past every line, so it falls to the background.
INSTANTIATE_TEST_SUITE_P(CumulativeRates, ComponentChoiceTest,
                         testing::Values(ChoiceCase{60, 500, 1100},  // equality picks line 0
                                         ChoiceCase{61, 1500, 2100}, // line 1
                                         ChoiceCase{257, 2500, 3100},
                                         ChoiceCase{420, 3500, 4100}, // the last line
                                         ChoiceCase{421, 0, 400}));   // background

TEST(EventSampler, NincsIsBackgroundOnlyWithMean30keV)
{
    SourceModel model;
    BuildSourceModel(model, Source::Nincs);
    RandomGenerator random;
    EventSampler<double> sampler(model, random);
    const int n = 200000;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double energy = sampler.SampleEventEnergy();
        ASSERT_GE(energy, 0.0);
        sum += energy;
    }
    // Over 200000 draws the energies are never negative and their mean lies within 0.3 of 30 keV.
    EXPECT_NEAR(sum / n, 30.0, 0.3);
}

TEST(EventSampler, TailShareFollowsTheFactor1point1)
{
    // Sigma 12: the tail is taken with probability 1 - 1.1 x TailSlope / MixLimit = 5/38.
    const SourceModel model = ModelWithLine("4722\t60\t12\t1.5\t30");
    RandomGenerator random;
    EventSampler<double> sampler(model, random);
    // Core and tail meet at the energy less tail start x sigma, 4722 - 18 = 4704; any energy below
    // that counts as tail.
    const double junction = 4722 - 1.5 * 12;
    const int n = 200000;
    int tail = 0;
    for (int i = 0; i < n; ++i)
        tail += sampler.SampleLineEnergy(0) < junction ? 1 : 0;
    EXPECT_NEAR(double(tail) / n, 5.0 / 38, 0.003);
}

TEST(EventSampler, ZeroTailLengthAlwaysTakesTheCore)
{
    const SourceModel model = ModelWithLine("5000\t10\t8\t1.5\t0");
    RandomGenerator random;
    EventSampler<double> sampler(model, random);
    for (int i = 0; i < 50000; ++i)
        ASSERT_GE(sampler.SampleLineEnergy(0), 5000 - 1.5 * 8);
}

TEST(EventSampler, ZeroTailStartAcceptsEveryTailDraw)
{
    const SourceModel model = ModelWithLine("5000\t10\t8\t0\t30");
    RandomGenerator random;
    random.RandomState = 12345;
    EventSampler<double> sampler(model, random);
    for (int i = 0; i < 1000; ++i) {
        RandomGenerator expected = random;
        expected.UniformDeviate(); // the branch draw
        const double v = expected.UniformDeviate();
        // Each line energy takes exactly two draws, the branch and then v. The energy is 5000 + 30
        // ln(1 - v), with no redraw when the tail starts at 0 sigma.
        ASSERT_EQ(sampler.SampleLineEnergy(0), 5000 + 30 * std::log(1 - v));
        ASSERT_EQ(random.RandomState, expected.RandomState);
    }
}

TEST(EventSampler, ZeroSigmaGivesMinusOneAfterOnlyTheChoiceDraw)
{
    const SourceModel model = ModelWithLine("5000\t10\t0\t1.5\t30");
    RandomGenerator random;
    EventSampler<double> sampler(model, random);
    EXPECT_EQ(sampler.SampleEventEnergy(), -1.0);
    // State 1 is one step from 0, so zero sigma returns -1 after the component choice alone.
    EXPECT_EQ(random.RandomState, 1u);
}

} // namespace
