// tervalo-sim: replays a series of measurements from program start, exactly as
// the program would count them, without waiting for the clock, and writes the
// spectrum in the program's text export format.

#include "Acquisition.h"
#include "NumberText.h"
#include "SimulationPlan.h"
#include "SpectrumFile.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

using namespace tervalo;

const char Usage[] =
    "usage: tervalo-sim [--out FILE] STEP [STEP ...]\n"
    "  STEP is ACTION:SOURCE:GAIN:POSITION:TICKS\n"
    "  ACTION    start (clear, like \"Torles / Start\") or continue (keep, like \"Folytatas\")\n"
    "  SOURCE    nincs, u238 or ismeretlen\n"
    "  GAIN      the whole number typed into the gain box (35/GAIN keV per channel),\n"
    "            or - to keep the amplifier (10 keV per channel at program start)\n"
    "  POSITION  discriminator potentiometer position 0..999 (0.5 keV each)\n"
    "  TICKS     number of 100 ms ticks to run\n";

// Shows how far a long run has come, on a terminal only.
class Progress
{
public:
    explicit Progress(std::int64_t totalTicks)
        : m_total(totalTicks), m_enabled(isatty(STDERR_FILENO) != 0),
          m_start(std::chrono::steady_clock::now()), m_lastShown(m_start)
    {
    }

    void Update(std::int64_t ticksDone)
    {
        if (!m_enabled || ticksDone % 256 != 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_start < std::chrono::seconds(1) ||
            now - m_lastShown < std::chrono::milliseconds(200))
            return;
        m_lastShown = now;
        m_shown = true;
        std::fprintf(stderr, "\rtick %lld of %lld (%.0f %%)", static_cast<long long>(ticksDone),
                     static_cast<long long>(m_total), 100.0 * double(ticksDone) / double(m_total));
        std::fflush(stderr);
    }

    void Finish()
    {
        if (m_shown)
            std::fprintf(stderr, "\r%60s\r", "");
    }

private:
    std::int64_t m_total;
    bool m_enabled;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastShown;
};

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }

    SimulationPlan plan;
    try {
        plan = ParseCommandLine(arguments);
    } catch (const UsageError &error) {
        std::cerr << "tervalo-sim: " << error.what() << "\n" << Usage;
        return 2;
    }

    SourceModel model;
    RandomGenerator random;
    Acquisition acquisition(model, random);
    BuildSourceModel(model, Source::Nincs); // as the window's creation does

    std::int64_t totalTicks = 0;
    for (const SimulationStep &step : plan.Steps)
        totalTicks += step.Ticks;
    Progress progress(totalTicks);
    std::int64_t ticksDone = 0;

    for (const SimulationStep &step : plan.Steps) {
        if (step.Clear)
            acquisition.Clear();
        if (step.Gain)
            model.KeVPerChannel = 35.0 / double(*step.Gain);
        model.DiscriminatorKeV = step.Position * 0.5;
        BuildSourceModel(model, step.Source);
        acquisition.PreRun();
        for (std::int64_t tick = 0; tick < step.Ticks; ++tick) {
            acquisition.DrawTick();
            acquisition.EndTick();
            progress.Update(++ticksDone);
        }
    }
    progress.Finish();

    const auto countOf = [&acquisition](int channel) {
        return double(acquisition.Histogram[channel]);
    };
    if (plan.OutputPath.empty()) {
        if (!WriteSpectrum(stdout, countOf) || std::fflush(stdout) != 0) {
            std::cerr << "tervalo-sim: cannot write the spectrum to standard output\n";
            return 1;
        }
    } else {
        const std::string error = WriteSpectrumFile(plan.OutputPath, countOf);
        if (!error.empty()) {
            std::cerr << "tervalo-sim: cannot write '" << plan.OutputPath << "': " << error << "\n";
            return 1;
        }
    }

    std::cerr << "ticks " << acquisition.TickCount << ", total counts " << acquisition.TotalCounts
              << ", pass fraction " << FormatFixed(acquisition.PassFraction, 0, 6) << ", real time "
              << acquisition.RealTimeSeconds() << " s, live time "
              << FormatFixed(acquisition.LiveTime(), 0, 3) << " s\n";
    return 0;
}
