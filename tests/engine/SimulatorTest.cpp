#include "Acquisition.h"
#include "NumberText.h"
#include "SimulationPlan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace tervalo;

namespace {

struct RunResult
{
    int ExitStatus = -1;
    std::string Output;
};

// Runs tervalo-sim through the shell with the given arguments and environment.
RunResult RunSimulator(const std::string &arguments, const std::string &environment = "")
{
    const std::string command = environment + " " TERVALO_SIM_PATH " " + arguments + " 2>/dev/null";
    RunResult result;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Output.append(buffer, n);
    const int status = pclose(pipe);
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SimulationPlan, ReadsSteps)
{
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
    std::filesystem::remove(out);
    std::string arguments = "--out " + out.string();
    for (const std::string &word : words)
        arguments += " '" + word + "'";
    EXPECT_EQ(RunSimulator(arguments).ExitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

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

TEST(Simulator, WritesWhatTheEngineCountsInTheExportFormat)
{
    // The program's series: gain 10 and "U238 / U234", then 5 s more after
    // switching to "Ismeretlen" at the potentiometer's position 40.
    SourceModel model;
    RandomGenerator random;
    Acquisition acquisition(model, random);
    BuildSourceModel(model, Source::Nincs);
    model.KeVPerChannel = 3.5;
    BuildSourceModel(model, Source::U238U234);
    acquisition.PreRun();
    for (int tick = 0; tick < 100; ++tick) {
        acquisition.DrawTick();
        acquisition.EndTick();
    }
    model.DiscriminatorKeV = 20;
    BuildSourceModel(model, Source::Ismeretlen);
    acquisition.PreRun();
    for (int tick = 0; tick < 50; ++tick) {
        acquisition.DrawTick();
        acquisition.EndTick();
    }
    std::string expected;
    for (int channel = 0; channel < 4096; ++channel)
        expected += SpectrumLine(channel, double(acquisition.Histogram[channel])) + "\r\n";

    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "tervalo-sim-series.txt";
    const std::string steps = " start:u238:10:0:100 continue:ismeretlen:-:40:50";
    ASSERT_EQ(RunSimulator("--out " + out.string() + steps).ExitStatus, 0);
    const std::string written = ReadFile(out);
    EXPECT_EQ(written.size(), 81920u);
    EXPECT_EQ(written, expected);

    // Standard output carries the same bytes, also under a comma locale.
    const RunResult piped = RunSimulator(steps, "LC_ALL=hu_HU.UTF-8 LANG=hu_HU.UTF-8");
    EXPECT_EQ(piped.ExitStatus, 0);
    EXPECT_EQ(piped.Output, expected);
    std::filesystem::remove(out);
}

} // namespace
