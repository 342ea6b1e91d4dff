// The measurement session as the window and tervalo-sim drive it: fixed
// series pinned to the counts the jury's checks confirm, so that any change
// to the event stream fails here; the amplifier rules; the region arithmetic.

#include "Measurement.h"
#include "NumberText.h"
#include "Roi.h"
#include "SimulationPlan.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace tervalo;

namespace {

// FNV-1a over the counts, each as eight bytes from the lowest.
std::uint64_t SpectrumHash(const Spectrum &spectrum)
{
    // Starts from the 64-bit FNV offset basis. Each byte is XORed in and then multiplied by the
    // FNV prime, so any changed count or change of channel order changes the hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::int64_t count : spectrum) {
        for (int byte = 0; byte < 8; ++byte) {
            // The conversion to unsigned keeps the two's-complement bytes of a negative count.
            hash ^= (std::uint64_t(count) >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

struct GoldenSeries
{
    const char *Steps; // as tervalo-sim takes them
    std::int64_t TotalCounts;
    // The generator state once the whole series has run.
    std::uint32_t RandomState;
    std::uint64_t Hash;
};

class GoldenSeriesTest : public testing::TestWithParam<GoldenSeries>
{
};

TEST_P(GoldenSeriesTest, CountsTheSameEventsAsEver)
{
    Measurement measurement;
    std::istringstream words(GetParam().Steps);
    // The words, split on whitespace, are replayed in order on one measurement, so each step
    // continues from the state the earlier ones left.
    for (std::string word; words >> word;)
        measurement.Replay(ParseStep(word));
    EXPECT_EQ(measurement.TotalCounts(), GetParam().TotalCounts);
    EXPECT_EQ(measurement.Random().RandomState, GetParam().RandomState);
    EXPECT_EQ(SpectrumHash(measurement.Histogram()), GetParam().Hash);
}

INSTANTIATE_TEST_SUITE_P(Series, GoldenSeriesTest,
                         testing::Values(GoldenSeries{"start:u238:10:0:100", 89419, 3639064749u,
                                                      0xf23de42f70a48ec6ull},
                                         GoldenSeries{"start:ismeretlen:20:37:300", 194147,
                                                      2175537471u, 0xea1bd488c9867e7bull},
                                         GoldenSeries{"start:nincs:-:0:50 continue:u238:5:999:80",
                                                      46609, 993303346u, 0x72d3fb5195e27daaull},
                                         // Most events of the lines fall beyond channel 4096: a
                                         // pass fraction well below 1.
                                         GoldenSeries{"start:u238:50:0:100", 86991, 3915561256u,
                                                      0xfb578f1a1a7db81bull}));

TEST(Measurement, AmplifierFollowsTheGainBoxAndTheKnob)
{
    Measurement measurement;
    EXPECT_EQ(measurement.Model().KeVPerChannel, 10.0);
    EXPECT_TRUE(measurement.SetGain(50));
    // The values fit 35 divided by the gain: 35/50 = 0.7 and 35/-7 = -5.
    EXPECT_EQ(measurement.Model().KeVPerChannel, 0.7);
    // 0 cannot divide: the amplifier stays.
    EXPECT_FALSE(measurement.SetGain(0));
    EXPECT_EQ(measurement.Model().KeVPerChannel, 0.7);
    // A negative gain is accepted and gives a negative scale.
    EXPECT_TRUE(measurement.SetGain(-7));
    EXPECT_EQ(measurement.Model().KeVPerChannel, -5.0);
    // The discriminator level is set in keV from the knob position; position 999 gives 499.5.
    measurement.SetDiscriminatorPosition(999);
    EXPECT_EQ(measurement.Model().DiscriminatorKeV, 499.5);
}

TEST(Measurement, StartClearsAndContinueKeeps)
{
    Measurement measurement;
    measurement.Replay({true, Source::U238U234, 10, 0, 20});
    const std::int64_t first = measurement.TotalCounts();
    // Clear false with no gain keeps the earlier gain and adds ticks: 20 + 10 = 30.
    measurement.Replay({false, Source::U238U234, std::nullopt, 0, 10});
    EXPECT_GT(measurement.TotalCounts(), first);
    EXPECT_EQ(measurement.TickCount(), 30);
    // Start sets the total, the tick count and every channel back to zero.
    measurement.Start(Source::Nincs);
    EXPECT_EQ(measurement.TotalCounts(), 0);
    EXPECT_EQ(measurement.TickCount(), 0);
    for (const std::int64_t count : measurement.Histogram())
        ASSERT_EQ(count, 0);
}

std::function<double(int)> Counts(const std::vector<double> &counts)
{
    // The lambda holds a copy of the vector, so the function stays usable after the argument is
    // gone; channels index the copy directly.
    return [counts](int channel) { return counts[std::size_t(channel)]; };
}

TEST(Roi, GrossNetAndCentroidAboveAStraightBackground)
{
    std::vector<double> counts(20, 0.0);
    const double peak[] = {2, 5, 10, 5, 4};
    std::copy(std::begin(peak), std::end(peak), counts.begin() + 10);
    // For region 10..14 the background is a straight line from the first channel's count to the
    // last's, 2 to 4 in steps of 0.5, which sums to 15. Gross 26 less 15 gives a net of 11.
    const RoiEvaluation roi = EvaluateRoi(Counts(counts), 20, 10, 14);
    ASSERT_TRUE(roi.Evaluated);
    EXPECT_EQ(roi.Background, (std::vector<double>{2, 2.5, 3, 3.5, 4}));
    EXPECT_EQ(roi.Gross, 26);
    EXPECT_EQ(FormatFixed(roi.Net, 10, 3), "    11.000");
    // The centroid weights each channel by its count above the line: (11 x 2.5 + 12 x 7 + 13 x
    // 1.5) / 11 = 131 / 11 = 11.909.
    EXPECT_EQ(FormatFixed(roi.Centroid, 10, 3), "    11.909");
}

TEST(Roi, OnlyARegionInsideTheSpectrumIsEvaluated)
{
    const std::vector<double> flat(4097, 7.0);
    struct Bounds
    {
        std::int32_t Low, High;
        bool Evaluated;
    };
    // A one-channel region, reversed bounds, a bound below 0 or past the last index 4096, and the
    // full int range are all refused; 0..4096 covers the spectrum exactly.
    for (const Bounds b :
         {Bounds{5, 5, false}, Bounds{6, 5, false}, Bounds{-1, 5, false}, Bounds{4000, 4097, false},
          Bounds{INT32_MIN, INT32_MAX, false}, Bounds{0, 4096, true}}) {
        const RoiEvaluation roi = EvaluateRoi(Counts(flat), 4097, b.Low, b.High);
        EXPECT_EQ(roi.Evaluated, b.Evaluated) << b.Low << ".." << b.High;
        EXPECT_EQ(roi.Background.empty(), !b.Evaluated);
        // Equal counts: nothing above the line, and the plain weighted sum 0.
        EXPECT_EQ(roi.Net, 0.0);
        EXPECT_EQ(roi.Centroid, 0.0);
        // When evaluated, gross is the sum of all 4097 channels of 7; otherwise it stays 0.
        EXPECT_EQ(roi.Gross, b.Evaluated ? 7 * 4097 : 0);
    }
}

} // namespace
