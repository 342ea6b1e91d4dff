// The window's readout texts, and tervalo-sim --readouts printing them after a
// replayed series.

#include "Readouts.h"
#include "Measurement.h"
#include "RunProcess.h"
#include "SeriesReadouts.h"
#include "SimulationPlan.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tervalo;

namespace {

TEST(Readouts, TimeAndCursorTexts)
{
    // Real time is an integer right-aligned in 10, live time a 10-wide value with three decimals,
    // and a whole number has no padding.
    EXPECT_EQ(RealTimeText(0), "         0");
    EXPECT_EQ(RealTimeText(10), "        10");
    EXPECT_EQ(LiveTimeText(8.60216), "     8.602");
    EXPECT_EQ(WholeNumberText(1190), "1190");
    // The count under the cursor rounds halves to the even neighbour.
    EXPECT_EQ(CursorCountText(32), "32");
    EXPECT_EQ(CursorCountText(2.5), "2");
    EXPECT_EQ(CursorCountText(3.5), "4");
}

struct RoiCase
{
    const char *Name;
    std::vector<double> Counts; // channels 10, 11, ...
    std::int32_t Low;
    std::int32_t High;
    // The gross, net and centroid texts this row expects.
    RoiTexts Texts;
};

class RoiTextsTest : public testing::TestWithParam<RoiCase>
{
};

TEST_P(RoiTextsTest, GrossNetAndCentroidAsTheWindowShowsThem)
{
    const RoiCase &row = GetParam();
    const auto countOf = [&row](int channel) {
        // The counts begin at channel 10; any channel outside the list reads 0.
        const int index = channel - 10;
        return index >= 0 && index < int(row.Counts.size()) ? row.Counts[std::size_t(index)] : 0.0;
    };
    const RoiTexts texts = RoiReadoutTexts(EvaluateRoi(countOf, ChannelCount, row.Low, row.High));
    EXPECT_EQ(texts.Gross, row.Texts.Gross);
    EXPECT_EQ(texts.Net, row.Texts.Net);
    EXPECT_EQ(texts.Centroid, row.Texts.Centroid);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RoiTextsTest,
    testing::Values(
        RoiCase{"Peak", {2, 5, 10, 5, 4}, 10, 14, {"26", "    11.000", "    11.909"}},
        RoiCase{"FlatCounts", {7, 7, 7, 7}, 10, 13, {"28", "     0.000", "     0.000"}},
        RoiCase{"NoRegion", {2, 5, 10, 5, 4}, 0, 0, {"0", "     0.000", "     0.000"}},
        RoiCase{"BoundsReversed", {2, 5, 10, 5, 4}, 14, 10, {"0", "     0.000", "     0.000"}},
        RoiCase{"LowerBeyondTheSpectrum", {2, 5}, 5000, 10, {"0", "     0.000", "     0.000"}}),
    [](const testing::TestParamInfo<RoiCase> &info) { return info.param.Name; });

// The tool's readouts for a series, each text made here from the engine's
// own counts at the tick where the window writes it.
struct SeriesCase
{
    const char *Name;
    std::vector<std::string> Steps;
    std::int64_t LiveTimeTick; // the tick of the series whose live time shows; 0: none
};

class SeriesReadoutsTest : public testing::TestWithParam<SeriesCase>
{
};

TEST_P(SeriesReadoutsTest, PrintsTheWindowsReadoutsAfterTheSeries)
{
    const SeriesCase &row = GetParam();
    Measurement measurement;
    std::int64_t ticks = 0;
    std::string liveTime = "0";
    std::string steps;
    for (const std::string &word : row.Steps) {
        // The callback runs once per tick across all steps, so ticks counts the whole series. The
        // live time text is taken only at tick LiveTimeTick, so it stays "0" when that is 0.
        measurement.Replay(ParseStep(word), [&] {
            if (++ticks == row.LiveTimeTick)
                liveTime = LiveTimeText(measurement.LiveTime());
        });
        steps += " " + word;
    }
    const auto countOf = [&measurement](int channel) {
        return double(measurement.Histogram()[std::size_t(channel)]);
    };
    const RoiTexts peak = RoiReadoutTexts(EvaluateRoi(countOf, ChannelCount, 1180, 1200));
    // Labels, tabs and order are what the tool prints. The second region, 5000:10, is not
    // evaluated, so its readouts are all zeros.
    const std::string expected =
        "Valós idő (s)\t" + RealTimeText(measurement.RealTimeSeconds()) + "\n" + "Élő idő (s)\t" +
        liveTime + "\n" + "Beütések összesen\t" + std::to_string(measurement.TotalCounts()) + "\n" +
        "Áthaladási arány\t" + PassFractionText(measurement.PassFraction()) + "\n" + "X =\t1190\n" +
        "Y =\t" + CursorCountText(countOf(1190)) + "\n" + "-tól\t1180\n-ig\t1200\n" + "Bruttó\t" +
        peak.Gross + "\n" + "Nettó\t" + peak.Net + "\n" + "Átlag (csatorna)\t" + peak.Centroid +
        "\n" + "-tól\t5000\n-ig\t10\nBruttó\t0\nNettó\t     0.000\nÁtlag (csatorna)\t     0.000\n";

    // --roi may be given twice. The tool runs as a child process and its whole standard output is
    // compared.
    const ProcessResult run = RunProcess(
        TERVALO_SIM_PATH, "--cursor 1190 --roi 1180:1200 --readouts --roi=5000:10" + steps);
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Output, expected);
}

// LiveTimeTick is the last whole second reached: tick 100 for both 100 and 105 ticks, tick 50 for
// 30 + 25 + 7 = 62 ticks across a new start, and none for 9 ticks.
INSTANTIATE_TEST_SUITE_P(
    Series, SeriesReadoutsTest,
    testing::Values(SeriesCase{"PresetTenSeconds", {"start:u238:10:0:100"}, 100},
                    // Stopped between whole seconds, the live time is tick 100's.
                    SeriesCase{"StoppedAtTick105", {"start:u238:10:0:105"}, 100},
                    // A new start clears neither the live time nor, until the
                    // next whole second, its text.
                    SeriesCase{
                        "NewStartKeepsTheLiveTime",
                        {"start:u238:10:0:30", "continue:ismeretlen:-:40:25", "start:nincs:5:0:7"},
                        50},
                    SeriesCase{"NoWholeSecondYet", {"start:u238:10:0:9"}, 0}),
    [](const testing::TestParamInfo<SeriesCase> &info) { return info.param.Name; });

} // namespace
