// tervalo-sim --check on the files a contestant may hand in: the program's
// own, edited, cut short, rewritten with other line ends, or something else.

#include "NumberText.h"
#include "ReadFile.h"
#include "RunProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The series arguments begin with a space so they can follow the file path on the --check command
// line.
const char Series[] = " start:u238:10:0:100";

// The spectrum file the series gives, as the tool itself writes it.
const std::string &SeriesFile()
{
    // The tool runs once, and its standard output is kept as the reference file that every case
    // edits or compares against.
    static const std::string text = RunProcess(TERVALO_SIM_PATH, Series).Output;
    return text;
}

// Channel 1190's line with one count more; every line of this series is 20
// bytes with its CR LF.
std::string OneCountChanged(std::string text)
{
    // Line n starts at byte n × 20. The 18 bytes taken are the line without its CR LF.
    const std::size_t at = 1190 * 20;
    const std::string line = text.substr(at, 18);
    // The count starts after the six characters of "%5d,".
    const double count = std::stod(line.substr(6));
    // The line is rebuilt in place with the same formatting the tool uses, one count higher.
    text.replace(at, 18, tervalo::SpectrumLine(1190, count + 1));
    return text;
}

std::string WithoutCarriageReturns(std::string text)
{
    // Every line then ends in LF alone, and the file loses 4096 bytes.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

struct CheckCase
{
    const char *Name;
    // The file handed in, made from the series' file; none: no file at all.
    std::function<std::string(const std::string &)> Edit;
    // 0 for an identical file, 1 for one that differs, 2 for one that is not a spectrum or cannot
    // be read.
    int ExitStatus;
    // What standard output says, from the series' file; for status 2 what
    // standard error says, FILE standing for the file's path.
    std::function<std::string(const std::string &)> Verdict;
};

// Lets test output name a case by Name instead of dumping its bytes.
std::ostream &operator<<(std::ostream &stream, const CheckCase &row)
{
    return stream << row.Name;
}

class SpectrumFileCheckTest : public testing::TestWithParam<CheckCase>
{
};

TEST_P(SpectrumFileCheckTest, SaysWhetherTheFileIsTheSeriesSpectrum)
{
    const CheckCase &row = GetParam();
    const std::string &original = SeriesFile();
    // 4096 lines of 20 bytes each.
    ASSERT_EQ(original.size(), 81920u);
    const std::filesystem::path directory = std::filesystem::temp_directory_path();
    const std::filesystem::path file = directory / ("tervalo-sim-check-" + std::string(row.Name));
    const std::filesystem::path errors =
        directory / ("tervalo-sim-check-" + std::string(row.Name) + ".err");
    // A file left by an earlier run is removed first, so the NoFile case really has no file.
    std::filesystem::remove(file);
    // Without Edit no file is written, so the tool has nothing to read.
    if (row.Edit)
        std::ofstream(file, std::ios::binary) << row.Edit(original);

    const ProcessResult run =
        RunProcess(TERVALO_SIM_PATH, "--check " + file.string() + Series, "", errors.string());
    const std::string error = ReadFile(errors);
    // The tool's error text is shown if the status is wrong.
    EXPECT_EQ(run.ExitStatus, row.ExitStatus) << error;
    if (row.ExitStatus == 2) {
        EXPECT_EQ(run.Output, "");
        std::string expected = row.Verdict(original);
        // The placeholder is swapped for the real temporary path the tool was given.
        expected.replace(expected.find("FILE"), 4, file.string());
        EXPECT_EQ(error, expected);
    } else {
        EXPECT_EQ(run.Output, row.Verdict(original));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(errors);
}

const auto Unchanged = [](const std::string &text) { return text; };

INSTANTIATE_TEST_SUITE_P(
    Files, SpectrumFileCheckTest,
    testing::Values(
        CheckCase{"Identical", Unchanged, 0, [](const std::string &) { return "identical\n"; }},
        CheckCase{"OneCountChanged", OneCountChanged, 1,
                  [](const std::string &text) {
                      // The expected text comes from the reference line, the found text from the
                      // edited one.
                      return "channel 1190 differs: expected \"" + text.substr(1190 * 20, 18) +
                             "\", found \"" + OneCountChanged(text).substr(1190 * 20, 18) + "\"\n";
                  }},
        // Every count can match while the bytes do not.
        CheckCase{"LineFeedsAlone", WithoutCarriageReturns, 1,
                  [](const std::string &) {
                      // No count differs, so the line-end difference is the only cause of status
                      // 1.
                      return std::string(
                          "line ends differ: 4096 of 4096 lines end in LF alone, the "
                          "program ends every line with CR LF\n"
                          "every channel's line matches\n");
                  }},
        CheckCase{
            "LineFeedsAloneAndACountChanged",
            [](const std::string &text) { return WithoutCarriageReturns(OneCountChanged(text)); },
            1,
            [](const std::string &text) {
                // Both differences are reported: line ends first, then the channel.
                return "line ends differ: 4096 of 4096 lines end in LF alone, the program "
                       "ends every line with CR LF\n"
                       "channel 1190 differs: expected \"" +
                       text.substr(1190 * 20, 18) + "\", found \"" +
                       OneCountChanged(text).substr(1190 * 20, 18) + "\"\n";
            }},
        CheckCase{"CutShort", [](const std::string &text) { return text.substr(0, 40010); }, 2,
                  [](const std::string &) {
                      return "tervalo-sim: 'FILE' is not a spectrum file: it is cut short inside "
                             "line 2001 of 4096\n";
                  }},
        CheckCase{
            "NotASpectrum", [](const std::string &) { return "Valós idő (s)\t        10\n"; }, 2,
            [](const std::string &) {
                // Non-ASCII bytes and the tab are shown as \x escapes inside the quoted line.
                return "tervalo-sim: 'FILE' is not a spectrum file: line 1 is not of the "
                       "form \"%5d,%12.3f\": 'Val\\xc3\\xb3s id\\xc5\\x91 (s)\\x09        10'\n";
            }},
        CheckCase{"Empty", [](const std::string &) { return ""; }, 2,
                  [](const std::string &) {
                      return "tervalo-sim: 'FILE' is not a spectrum file: the file is empty\n";
                  }},
        CheckCase{"NoFile", nullptr, 2,
                  [](const std::string &) {
                      return "tervalo-sim: cannot read 'FILE': No such file or directory\n";
                  }}),
    [](const testing::TestParamInfo<CheckCase> &info) { return info.param.Name; });

} // namespace
