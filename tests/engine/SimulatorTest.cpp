/*
 * Tests tervalo-sim in two ways: through ParseCommandLine in this process, and as a child run by
 * RunProcess with a shell-style argument string. A bad step or option must raise a UsageError that
 * quotes the word and must make the program exit with status 2 without writing a file. The
 * command-line rows pin the exit status, the kind of standard output, whether the --out file
 * appears, and the exact standard error text. The last test replays a series in the engine and
 * compares its 4096 export lines with both the written file and standard output.
 */
#include "Measurement.h"
#include "NumberText.h"
#include "ReadFile.h"
#include "RunProcess.h"
#include "SimulationPlan.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tervalo;

namespace {

TEST(SimulationPlan, ReadsSteps)
{
    // Steps are ACTION:SOURCE:GAIN:POSITION:TICKS. Per ReadInteger's rules, '-' leaves the gain
    // unset, '$A' is hex 10, and ' 7' reads as 7 despite its leading space.
    const SimulationPlan plan =
        ParseCommandLine({"--out", "x.txt", "start:u238:10:300:100", "continue:ismeretlen:-:0:5",
                          "start:nincs:$A: 7:0"});
    EXPECT_EQ(plan.OutputPath, "x.txt");
    ASSERT_EQ(plan.Steps.size(), 3u);
    EXPECT_TRUE(plan.Steps[0].Clear);
    EXPECT_EQ(plan.Steps[0].Source, Source::U238U234);
    EXPECT_EQ(plan.Steps[0].Gain, 10);
    EXPECT_EQ(plan.Steps[0].Position, 300);
    EXPECT_EQ(plan.Steps[0].Ticks, 100);
    EXPECT_FALSE(plan.Steps[1].Clear);
    EXPECT_EQ(plan.Steps[1].Source, Source::Ismeretlen);
    EXPECT_FALSE(plan.Steps[1].Gain.has_value());
    EXPECT_EQ(plan.Steps[2].Gain, 10);
    EXPECT_EQ(plan.Steps[2].Position, 7);
}

// Each parameter is a whole argument list whose last word is the one to be refused.
class BadArgumentsTest : public testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(BadArgumentsTest, NamesTheBadWordExitsWith2AndWritesNoFile)
{
    const std::vector<std::string> &words = GetParam();
    const std::string &bad = words.back();
    try {
        ParseCommandLine(words);
        FAIL() << "accepted";
    } catch (const UsageError &error) {
        if (bad != "--out") {
            EXPECT_NE(std::string(error.what()).find("'" + bad + "'"), std::string::npos)
                << error.what();
        }
    }

    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "tervalo-sim-bad.txt";
    // Removing the file first means a file left by an earlier run cannot pass the check below.
    std::filesystem::remove(out);
    std::string arguments = "--out " + out.string();
    for (const std::string &word : words)
        arguments += " '" + word + "'";
    // The program itself must refuse with status 2 and leave no output file behind.
    EXPECT_EQ(RunProcess(TERVALO_SIM_PATH, arguments).ExitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Refused: an unknown action, a source other than nincs, u238 and ismeretlen, gain 0 or a gain
// that is not a number, positions -1 and 1000, negative or exponent tick counts, a missing field,
// an unknown option, and --out with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Words, BadArgumentsTest,
    testing::Values(std::vector<std::string>{"start:u238:10:0:100", "begin:u238:10:0:100"},
                    std::vector<std::string>{"start:u235:10:0:100"},
                    std::vector<std::string>{"start:u238:0:0:100"},
                    std::vector<std::string>{"start:u238:ten:0:100"},
                    std::vector<std::string>{"start:u238:10:1000:100"},
                    std::vector<std::string>{"start:u238:10:-1:100"},
                    std::vector<std::string>{"start:u238:10:0:-5"},
                    std::vector<std::string>{"start:u238:10:0:1e3"},
                    std::vector<std::string>{"start:u238:10:0"},
                    std::vector<std::string>{"start:u238:10:0:100", "--verbose"},
                    std::vector<std::string>{"start:u238:10:0:100", "--out"}));

// One run of tervalo-sim from its command line, as a user types it.
struct CommandLineCase
{
    const char *Name;
    // Shell words after the program's name; OUT stands for a fresh file's path.
    std::string Arguments;
    int ExitStatus;
    // The kind of standard output a run must produce; Spectrum means the 81920-byte export.
    enum
    {
        Nothing,
        Usage,
        Version,
        Spectrum,
        Readouts
    } Output; // on standard output
    // Whether the --out file exists after the run.
    bool FileWritten;
    // What the first line on standard error says after "tervalo-sim: " when
    // the run fails.
    std::string Error;
};

// Lets gtest print a failing row as its command line.
std::ostream &operator<<(std::ostream &stream, const CommandLineCase &row)
{
    return stream << row.Arguments;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, HelpsWritesOrRefusesWithItsExitStatus)
{
    const CommandLineCase &row = GetParam();
    const std::filesystem::path directory = std::filesystem::temp_directory_path();
    // A name of each row's own: the rows may run side by side.
    const std::string name = "tervalo-sim-option-" + std::string(row.Name);
    const std::filesystem::path out = directory / (name + ".txt");
    const std::filesystem::path errors = directory / (name + ".err");
    std::filesystem::remove(out);
    std::string arguments = row.Arguments;
    // Every OUT in the row is replaced by this row's own file path.
    for (std::size_t at; (at = arguments.find("OUT")) != std::string::npos;)
        arguments.replace(at, 3, out.string());

    // Standard error goes to the errors file. The third argument, empty here, carries environment
    // settings, as in the last test.
    const ProcessResult run = RunProcess(TERVALO_SIM_PATH, arguments, "", errors.string());
    const std::string error = ReadFile(errors);
    EXPECT_EQ(run.ExitStatus, row.ExitStatus) << error;
    EXPECT_EQ(std::filesystem::exists(out), row.FileWritten);
    if (row.FileWritten) {
        // 4096 lines of 20 bytes each: 18 characters plus CRLF.
        EXPECT_EQ(std::filesystem::file_size(out), 81920u);
    }

    switch (row.Output) {
    case CommandLineCase::Nothing:
        EXPECT_EQ(run.Output, "");
        break;
    case CommandLineCase::Usage:
        // rfind(prefix, 0) == 0 holds only when the output starts with the prefix.
        EXPECT_EQ(run.Output.rfind("Usage: tervalo-sim [OPTION]... STEP...\n", 0), 0u)
            << run.Output;
        EXPECT_NE(run.Output.find("\nExit status:\n  0 "), std::string::npos);
        break;
    case CommandLineCase::Version:
        EXPECT_EQ(run.Output.rfind("tervalo-sim (Tervalo) ", 0), 0u) << run.Output;
        EXPECT_NE(run.Output.find(" revision"), std::string::npos) << run.Output;
        break;
    case CommandLineCase::Spectrum:
        EXPECT_EQ(run.Output.size(), 81920u);
        break;
    case CommandLineCase::Readouts:
        // One tick is not yet a whole second, so the real time readout is 0.
        EXPECT_EQ(run.Output.rfind("Valós idő (s)\t         0\n", 0), 0u) << run.Output;
        break;
    }

    // A refusal is one line and a pointer to the help; a failed write one
    // line; a run that wrote the spectrum ends with its summary.
    if (row.ExitStatus == 2) {
        // Status 2 adds the pointer to the help after the message.
        EXPECT_EQ(error, "tervalo-sim: " + row.Error + "\nTry 'tervalo-sim --help'.\n");
    } else if (row.ExitStatus == 1) {
        EXPECT_EQ(error, "tervalo-sim: " + row.Error + "\n");
    } else if (row.Output == CommandLineCase::Spectrum || row.Output == CommandLineCase::Readouts ||
               row.FileWritten) {
        // Step runs one tick, so the summary begins "ticks 1, total counts ".
        EXPECT_EQ(error.rfind("ticks 1, total counts ", 0), 0u) << error;
    } else {
        // The remaining rows are help and version runs, which must leave standard error empty.
        EXPECT_EQ(error, "");
    }
    std::filesystem::remove(out);
    std::filesystem::remove(errors);
}

// The leading space lets it be appended straight after other words.
const char Step[] = " start:u238:10:0:1";

// Help and version win, even over errors and --out, and write no file. --out, --out=, -o and a
// trailing --out all write the file. '-' and '--' send the spectrum to standard output, and every
// word after '--' is a step. --roi and --cursor imply readouts, which cannot share standard output
// with the spectrum. --check conflicts with --out and with --cursor. Targets that cannot be
// written exit with 1 and the system's error text, and the shell applies the >/dev/full
// redirection.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTest,
    testing::Values(
        CommandLineCase{"Help", "--help", 0, CommandLineCase::Usage, false, ""},
        CommandLineCase{"ShortHelpAfterAStep", Step + std::string(" -h"), 0, CommandLineCase::Usage,
                        false, ""},
        CommandLineCase{"HelpWinsOverErrors", "--bogus start:x --help", 0, CommandLineCase::Usage,
                        false, ""},
        CommandLineCase{"Version", "--version", 0, CommandLineCase::Version, false, ""},
        CommandLineCase{"VersionAfterAStep", Step + std::string(" --version --out OUT"), 0,
                        CommandLineCase::Version, false, ""},
        CommandLineCase{"Out", "--out OUT" + std::string(Step), 0, CommandLineCase::Nothing, true,
                        ""},
        CommandLineCase{"OutJoined", "--out=OUT" + std::string(Step), 0, CommandLineCase::Nothing,
                        true, ""},
        CommandLineCase{"ShortOut", "-o OUT" + std::string(Step), 0, CommandLineCase::Nothing, true,
                        ""},
        CommandLineCase{"OutAfterTheStep", Step + std::string(" --out OUT"), 0,
                        CommandLineCase::Nothing, true, ""},
        CommandLineCase{"DashIsStandardOutput", "--out -" + std::string(Step), 0,
                        CommandLineCase::Spectrum, false, ""},
        CommandLineCase{"DoubleDashEndsOptions", "--" + std::string(Step), 0,
                        CommandLineCase::Spectrum, false, ""},
        CommandLineCase{"OptionAfterDoubleDashIsAStep", "-- --out OUT" + std::string(Step), 2,
                        CommandLineCase::Nothing, false,
                        "bad step '--out': expected ACTION:SOURCE:GAIN:POSITION:TICKS"},
        CommandLineCase{"NoStep", "", 2, CommandLineCase::Nothing, false,
                        "no measurement step given"},
        CommandLineCase{"UnknownLongOption", "--verbose" + std::string(Step), 2,
                        CommandLineCase::Nothing, false, "unknown option '--verbose'"},
        CommandLineCase{"UnknownShortOption", "-x" + std::string(Step), 2, CommandLineCase::Nothing,
                        false, "unknown option '-x'"},
        CommandLineCase{"HelpWithAValue", "--help=yes" + std::string(Step), 2,
                        CommandLineCase::Nothing, false, "'--help' takes no value"},
        CommandLineCase{"OutWithoutName", Step + std::string(" --out"), 2, CommandLineCase::Nothing,
                        false, "'--out' needs a file name"},
        CommandLineCase{"OutEmptyName", "--out=" + std::string(Step), 2, CommandLineCase::Nothing,
                        false, "'--out' needs a file name"},
        CommandLineCase{"OutTwice", "--out OUT --out OUT" + std::string(Step), 2,
                        CommandLineCase::Nothing, false, "'--out' is given twice"},
        CommandLineCase{"BadStep", "start:u235:10:0:1", 2, CommandLineCase::Nothing, false,
                        "bad step 'start:u235:10:0:1': the source 'u235' is none of nincs, "
                        "u238, ismeretlen"},
        CommandLineCase{"Readouts", "--readouts" + std::string(Step), 0, CommandLineCase::Readouts,
                        false, ""},
        CommandLineCase{"ReadoutsAndSpectrumFile", "--readouts --out OUT" + std::string(Step), 0,
                        CommandLineCase::Readouts, true, ""},
        CommandLineCase{"RoiAndCursorImplyReadouts",
                        "--roi 0:4096 --cursor=4096" + std::string(Step), 0,
                        CommandLineCase::Readouts, false, ""},
        CommandLineCase{"ReadoutsAndSpectrumOnStandardOutput",
                        "--out - --readouts" + std::string(Step), 2, CommandLineCase::Nothing,
                        false, "'--readouts' and '--out -' both write to standard output"},
        CommandLineCase{"RoiBelowChannelZero", "--roi -1:5" + std::string(Step), 2,
                        CommandLineCase::Nothing, false,
                        "bad ROI '-1:5': the lower bound '-1' is not a whole number from 0 up"},
        CommandLineCase{
            "RoiBeyondTheLastChannel", "--roi 0:4097" + std::string(Step), 2,
            CommandLineCase::Nothing, false,
            "bad ROI '0:4097': the upper bound '4097' is not a whole number up to 4096"},
        CommandLineCase{"RoiOneBound", "--roi 5" + std::string(Step), 2, CommandLineCase::Nothing,
                        false, "bad ROI '5': expected LOW:HIGH"},
        CommandLineCase{"RoiWithoutValue", Step + std::string(" --roi"), 2,
                        CommandLineCase::Nothing, false, "'--roi' needs LOW:HIGH"},
        CommandLineCase{"CursorBeyondTheLastChannel", "--cursor 4097" + std::string(Step), 2,
                        CommandLineCase::Nothing, false,
                        "bad cursor channel '4097': not a whole number from 0 to 4096"},
        CommandLineCase{"CheckAndOut", "--check OUT --out OUT" + std::string(Step), 2,
                        CommandLineCase::Nothing, false,
                        "'--check' and '--out' cannot be given together"},
        CommandLineCase{"CheckAndReadouts", "--check OUT --cursor 5 --readouts" + std::string(Step),
                        2, CommandLineCase::Nothing, false,
                        "'--check' and '--cursor' cannot be given together"},
        CommandLineCase{"MissingDirectory", "--out /nonexistent/x.txt" + std::string(Step), 1,
                        CommandLineCase::Nothing, false,
                        "cannot write '/nonexistent/x.txt': No such file or directory"},
        CommandLineCase{"Directory", "--out /" + std::string(Step), 1, CommandLineCase::Nothing,
                        false, "cannot write '/': Is a directory"},
        CommandLineCase{"FullDevice", "--out /dev/full" + std::string(Step), 1,
                        CommandLineCase::Nothing, false,
                        "cannot write '/dev/full': No space left on device"},
        CommandLineCase{"FullStandardOutput", Step + std::string(" >/dev/full"), 1,
                        CommandLineCase::Nothing, false,
                        "cannot write to standard output: No space left on device"}),
    [](const testing::TestParamInfo<CommandLineCase> &info) { return info.param.Name; });

// The engine's counts and the tool's output must match byte for byte.
TEST(Simulator, WritesWhatTheEngineCountsInTheExportFormat)
{
    // The program's series: gain 10 and "U238 / U234", then 5 s more after
    // switching to "Ismeretlen" at the potentiometer's position 40.
    Measurement measurement;
    measurement.Replay({true, Source::U238U234, 10, 0, 100});
    measurement.Replay({false, Source::Ismeretlen, std::nullopt, 40, 50});
    std::string expected;
    // The expected export is SpectrumLine for each channel from 0 to 4095, each line ended by
    // CRLF.
    for (int channel = 0; channel < 4096; ++channel)
        expected += SpectrumLine(channel, double(measurement.Histogram()[channel])) + "\r\n";

    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "tervalo-sim-series.txt";
    const std::string steps = " start:u238:10:0:100 continue:ismeretlen:-:40:50";
    // ASSERT stops here if the run failed, before the file is read.
    ASSERT_EQ(RunProcess(TERVALO_SIM_PATH, "--out " + out.string() + steps).ExitStatus, 0);
    const std::string written = ReadFile(out);
    EXPECT_EQ(written.size(), 81920u);
    EXPECT_EQ(written, expected);

    // Standard output carries the same bytes, also under a comma locale.
    const ProcessResult piped =
        RunProcess(TERVALO_SIM_PATH, steps, "LC_ALL=hu_HU.UTF-8 LANG=hu_HU.UTF-8");
    EXPECT_EQ(piped.ExitStatus, 0);
    EXPECT_EQ(piped.Output, expected);
    std::filesystem::remove(out);
}

} // namespace
