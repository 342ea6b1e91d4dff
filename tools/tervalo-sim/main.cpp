// tervalo-sim: replays a series of measurements from program start, exactly as
// the program would count them, without waiting for the clock, and writes the
// spectrum in the program's text export format.

#include "CommandLine.h"
#include "Measurement.h"
#include "NumberText.h"
#include "Progress.h"
#include "SpectrumFile.h"
#include "System.h"
#include "TervaloRevision.h"
#include "TervaloVersion.h"

#include <cstdio>
#include <iostream>

namespace {

using namespace tervalo;

const char Usage[] =
    "Usage: tervalo-sim [OPTION]... STEP...\n"
    "Replays a series of Tervalo measurements from program start, exactly as the\n"
    "program counts them, and writes the spectrum in its text export format.\n"
    "\n"
    "  -o, --out=FILE  write the spectrum to FILE, created or truncated;\n"
    "                  - (the default) is standard output\n"
    "  -h, --help      show this help and exit\n"
    "      --version   show the version and exit\n"
    "  --              end of the options: every word after it is a STEP\n"
    "\n"
    "STEP is ACTION:SOURCE:GAIN:POSITION:TICKS\n"
    "  ACTION    start (clear, like \"Torles / Start\") or continue (keep, like \"Folytatas\")\n"
    "  SOURCE    nincs, u238 or ismeretlen\n"
    "  GAIN      the whole number typed into the gain box (35/GAIN keV per channel),\n"
    "            or - to keep the amplifier (10 keV per channel at program start)\n"
    "  POSITION  discriminator potentiometer position 0..999 (0.5 keV each)\n"
    "  TICKS     number of 100 ms ticks to run\n"
    "\n"
    "A summary line goes to standard error, and on a terminal a progress line.\n"
    "\n"
    "Exit status:\n"
    "  0  the spectrum was written\n"
    "  1  the spectrum could not be written\n"
    "  2  bad arguments: nothing was run and no file written\n";

enum ExitStatus
{
    Success = 0,
    WriteFailed = 1,
    BadArguments = 2
};

void ShowVersion()
{
    const std::string revision = TERVALO_REVISION;
    std::cout << "tervalo-sim (Tervalo) " TERVALO_VERSION "\n";
    if (revision == "unknown")
        std::cout << "Built outside a git checkout: the revision is unknown.\n";
    else
        std::cout << "Built from git revision " << revision << ".\n";
}

// The summary's numbers in the program's formats.
void ShowSummary(const Measurement &measurement)
{
    std::cerr << "ticks " << measurement.TickCount() << ", total counts "
              << measurement.TotalCounts() << ", pass fraction "
              << FormatFixed(measurement.PassFraction(), 0, 6) << ", real time "
              << measurement.RealTimeSeconds() << " s, live time "
              << FormatFixed(measurement.LiveTime(), 0, 3) << " s\n";
}

} // namespace

int main(int argc, char **argv)
{
    CommandLine commandLine;
    try {
        commandLine = ReadCommandLine(argc, argv);
    } catch (const UsageError &error) {
        std::cerr << "tervalo-sim: " << error.what() << "\nTry 'tervalo-sim --help'.\n";
        return BadArguments;
    }
    if (commandLine.Help) {
        std::cout << Usage;
        return Success;
    }
    if (commandLine.Version) {
        ShowVersion();
        return Success;
    }

    const SimulationPlan &plan = commandLine.Plan;
    const std::string destination =
        plan.OutputPath == "-" ? "to standard output" : "'" + plan.OutputPath + "'";
    // Opened before the run, so that a long run does not end in a file it
    // cannot write.
    std::string error;
    std::FILE *output = OpenOutput(plan.OutputPath, error);
    if (!output) {
        std::cerr << "tervalo-sim: cannot write " << destination << ": " << error << "\n";
        return WriteFailed;
    }

    Measurement measurement;
    std::int64_t totalTicks = 0;
    for (const MeasurementStep &step : plan.Steps)
        totalTicks += step.Ticks;
    Progress progress(totalTicks);
    std::int64_t ticksDone = 0;
    for (const MeasurementStep &step : plan.Steps)
        measurement.Replay(step, [&] { progress.Update(++ticksDone); });
    progress.Finish();

    const auto countOf = [&measurement](int channel) {
        return double(measurement.Histogram()[channel]);
    };
    if (!WriteSpectrum(output, countOf))
        error = LastErrorText();
    const std::string closeError = CloseOutput(output);
    if (error.empty())
        error = closeError;
    if (!error.empty()) {
        std::cerr << "tervalo-sim: cannot write " << destination << ": " << error << "\n";
        return WriteFailed;
    }

    ShowSummary(measurement);
    return Success;
}
