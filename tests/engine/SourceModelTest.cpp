/*
 * Tests how source models are built and how tab-separated source tables are read. BuildSourceModel
 * fills a SourceModel's table and rates from a built-in Source, and ParseSourceTable reads rows
 * into a SourceTable. Row 0 is the background, and each later row is one emission line: energy,
 * intensity, sigma, tail start and tail length. A refused table throws SourceTableError and leaves
 * the table as it was. EnergyToChannel turns keV into a channel using the model's scale and
 * discriminator.
 */
#include "CommaLocales.h"
#include "spektrm.h"

#include <gtest/gtest.h>

using namespace tervalo;

namespace {

// The expected result for one built-in source. Only the first LineCount entries of CumulativeRate
// are compared.
struct BuildCase
{
    tervalo::Source Source;
    int LineCount;
    // A running sum of line intensities, so {60, 210, 257, 420} means the intensities 60, 150, 47
    // and 163.
    std::vector<double> CumulativeRate;
    double TotalRate;
};

class BuildSourceModelTest : public testing::TestWithParam<BuildCase>
{
};

TEST_P(BuildSourceModelTest, BuildsTheBuiltInSources)
{
    const BuildCase &c = GetParam();
    SourceModel model;
    // Building the eight-line source first makes the later build clear every slot it does not use.
    // Otherwise the zero checks below would miss stale lines.
    BuildSourceModel(model, Source::Ismeretlen); // no line of an earlier build may survive
    BuildSourceModel(model, c.Source);

    const SourceTable &table = model.SourceTable;
    EXPECT_EQ(table.LineCount, c.LineCount);
    EXPECT_EQ(table.BackgroundRate, 10000);
    EXPECT_EQ(table.BackgroundEnergy, 30);
    // Every slot up to LineSlots is checked, so unused slots must read 0 for both cumulative rate
    // and energy.
    for (int i = 0; i < LineSlots; ++i) {
        const double expected = i < c.LineCount ? c.CumulativeRate[i] : 0.0;
        EXPECT_EQ(table.CumulativeRate[i], expected) << "slot " << i;
        if (i >= c.LineCount) {
            EXPECT_EQ(table.Lines[i].Energy, 0.0) << "slot " << i;
        }
    }
    // The total is the background rate plus the last cumulative rate, for example 10000 + 420 =
    // 10420, or 10000 alone with no lines.
    EXPECT_EQ(model.TotalRate, c.TotalRate);
    // A fresh model's defaults: 10 keV per channel and no discriminator.
    EXPECT_EQ(model.KeVPerChannel, 10.0);
    EXPECT_EQ(model.DiscriminatorKeV, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Sources, BuildSourceModelTest,
                         testing::Values(BuildCase{Source::Nincs, 0, {}, 10000},
                                         BuildCase{Source::U238U234, 4, {60, 210, 257, 420}, 10420},
                                         BuildCase{Source::Ismeretlen,
                                                   8,
                                                   {62, 149, 510, 521, 580, 957, 1062, 1647},
                                                   11647}));

TEST(SourceModel, KeepsRowOrderAndDerivesTheTailFields)
{
    SourceModel model;
    BuildSourceModel(model, Source::Ismeretlen);
    const auto &lines = model.SourceTable.Lines;
    // Slots 0 and 7 hold the first and last rows as written, so the rows are not sorted by energy.
    EXPECT_EQ(lines[0].Energy, 5105);
    EXPECT_EQ(lines[7].Energy, 6118);

    struct Derived
    {
        int Slot;
        double Shift, Slope, Mix;
    };
    // Sigma 12, 8 and 10 with TailStart 1.5 and TailLength 30.
    for (const Derived &d : {Derived{0, 15.75, 0.125, 1.0 / 30 + 0.125},
                             Derived{1, 21.75, 3.0 / 16, 1.0 / 30 + 3.0 / 16},
                             Derived{3, 18.75, 0.15, 1.0 / 30 + 0.15}}) {
        const EmissionLine &line = lines[d.Slot];
        EXPECT_DOUBLE_EQ(line.TailShift, line.Energy + d.Shift) << "slot " << d.Slot;
        EXPECT_DOUBLE_EQ(line.TailSlope, d.Slope) << "slot " << d.Slot;
        EXPECT_DOUBLE_EQ(line.MixLimit, d.Mix) << "slot " << d.Slot;
    }
}

TEST(SourceModel, ZeroTailLengthMixLimitIsTheSlope)
{
    SourceTable table;
    // With a tail length of 0 the 1 / TailLength term drops out, so MixLimit equals the slope 1.5
    // / 8.
    ParseSourceTable({"1\t100\t1\t1\t30", "5000\t10\t8\t1.5\t0"}, table);
    EXPECT_EQ(table.Lines[0].MixLimit, table.Lines[0].TailSlope);
    EXPECT_EQ(table.Lines[0].TailSlope, 1.5 / 8);
}

TEST(SourceModel, TrimsTheFirstFourFieldsOnly)
{
    SourceTable table;
    // Spaces and a CR around the first four fields are accepted. The fifth field is not trimmed,
    // as the refused "30 " case shows.
    ParseSourceTable({" 1 \t 100\r\t1\t1\t30", "  5000 \t10\t 8\t1.5\t30"}, table);
    EXPECT_EQ(table.BackgroundRate, 100);
    EXPECT_EQ(table.Lines[0].Energy, 5000);
}

TEST(SourceModel, EnergyToChannel)
{
    SourceModel model;
    // The channel is (energy − DiscriminatorKeV) / KeVPerChannel. With the default 10 keV, 4722
    // keV gives 472.2. With a 150 keV discriminator and 3.5 keV, it gives 4572 / 3.5.
    EXPECT_DOUBLE_EQ(EnergyToChannel<double>(model, 4722), 472.2);
    model.KeVPerChannel = 35.0 / 1;
    EXPECT_DOUBLE_EQ(EnergyToChannel<double>(model, 4722), 4722 / 35.0);
    model.KeVPerChannel = 35.0 / 10;
    EXPECT_DOUBLE_EQ(EnergyToChannel<double>(model, 4722), 4722 / 3.5);
    model.DiscriminatorKeV = 300 * 0.5;
    EXPECT_DOUBLE_EQ(EnergyToChannel<double>(model, 4722), 4572 / 3.5);
    // An energy below the discriminator gives a negative channel.
    EXPECT_LT(EnergyToChannel<double>(model, 100), 0.0);
}

struct RefusedTable
{
    std::vector<std::string> Rows;
    std::string Message;
};

class RefusedTableTest : public testing::TestWithParam<RefusedTable>
{
};

TEST_P(RefusedTableTest, RefusesWithAClearMessageAndKeepsTheTable)
{
    SourceTable table;
    // A valid one-line table is parsed first. After the refused parse it must still be there, so a
    // failed parse changes nothing.
    ParseSourceTable({"1\t10000\t1\t1\t30", "4722\t60\t12\t1.5\t30"}, table);
    try {
        ParseSourceTable(GetParam().Rows, table);
        // Reached only if the bad rows were accepted.
        FAIL() << "accepted";
    } catch (const SourceTableError &error) {
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
    EXPECT_EQ(table.LineCount, 1);
    EXPECT_EQ(table.Lines[0].Energy, 4722);
}

// A valid background row, used as row 0 in most refused cases.
const std::string Background = "1\t10000\t1\t1\t30";

// Rows are numbered from 0, with the background as row 0. A missing fifth field reads as ''. A
// sixth field stays joined to the fifth ('30\t7'). A comma decimal, inf and the overflowing 1e999
// are refused. Twelve rows mean 11 emission lines, one more than the limit of 10. Tail start 9
// lies outside 0 to 4 sigma. 1e-9 is below the 0.001 keV minimum, and 6e9 exceeds the 1e9 bound.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedTableTest,
    testing::Values(
        RefusedTable{{Background, "4722\tabc\t12\t1.5\t30"},
                     "'abc' is not a valid floating point value"},
        RefusedTable{{Background, "4722\t60\t12\t1.5"}, "'' is not a valid floating point value"},
        RefusedTable{{Background, "4722\t60\t12\t1.5\t30 "},
                     "'30 ' is not a valid floating point value"},
        RefusedTable{{Background, "4722\t60\t12\t1.5\t30\t7"},
                     "'30\t7' is not a valid floating point value"},
        RefusedTable{{Background, "4722,5\t60\t12\t1.5\t30"},
                     "'4722,5' is not a valid floating point value"},
        RefusedTable{{Background, "inf\t60\t12\t1.5\t30"},
                     "'inf' is not a valid floating point value"},
        RefusedTable{{Background, "1e999\t60\t12\t1.5\t30"},
                     "'1e999' is not a valid floating point value"},
        RefusedTable{{}, "a source table needs at least its background row"},
        RefusedTable{std::vector<std::string>(12, Background),
                     "a source table holds at most 10 emission lines, not 11"},
        RefusedTable{{Background, "4722\t60\t12\t-0.5\t30"},
                     "source table row 1: the tail start must lie between 0 and 4 sigma"},
        RefusedTable{{Background, "4722\t60\t12\t9\t30"},
                     "source table row 1: the tail start must lie between 0 and 4 sigma"},
        RefusedTable{{Background, "4722\t60\t12\t1.5\t-30"},
                     "source table row 1: the tail length must not be negative"},
        RefusedTable{{Background, "4722\t60\t12\t1.5\t1e-9"},
                     "source table row 1: the tail length must be 0 or at least 0.001 keV"},
        RefusedTable{{Background, "4722\t-60\t12\t1.5\t30"},
                     "source table row 1: the intensity must not be negative"},
        RefusedTable{{"1\t-1\t1\t1\t30"},
                     "source table row 0: the background rate must not be negative"},
        RefusedTable{{Background, "4722\t6e9\t12\t1.5\t30"},
                     "source table row 1: every value must lie within 1e9 in size"}));

TEST(SourceModel, ReadsNumbersWithAPointInAnyLocale)
{
    // While this object lives, ParseReal must still take a point as the decimal separator and
    // refuse a comma.
    const CommaLocales locales;
    EXPECT_EQ(ParseReal("4722.5"), 4722.5);
    EXPECT_EQ(ParseReal("+1.5e2"), 150.0);
    EXPECT_THROW(ParseReal("4722,5"), SourceTableError);
}

} // namespace
