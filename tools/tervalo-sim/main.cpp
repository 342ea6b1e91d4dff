// tervalo-sim: replays a series of measurements from program start, exactly as
// the program would count them, without waiting for the clock, and writes the
// spectrum in the program's text export format, prints the window's readouts,
// or checks a spectrum file against the series.

#include "CommandLine.h"
#include "Measurement.h"
#include "NumberText.h"
#include "Progress.h"
#include "SeriesReadouts.h"
#include "SpectrumFile.h"
#include "SpectrumFileCheck.h"
#include "System.h"
#include "TervaloRevision.h"
#include "TervaloVersion.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <variant>

namespace {

using namespace tervalo;

const char Usage[] =
    "Usage: tervalo-sim [OPTION]... STEP...\n"
    "Replays a series of Tervalo measurements from program start, exactly as the\n"
    "program counts them, and writes the spectrum in its text export format, shows\n"
    "the window's readouts, or checks a spectrum file against the series.\n"
    "\n"
    "  -o, --out=FILE    write the spectrum to FILE, created or truncated;\n"
    "                    - (the default) is standard output\n"
    "      --readouts    print the window's readouts after the series, which ends\n"
    "                    with Stop, instead of the spectrum on standard output\n"
    "      --roi=LOW:HIGH  add a region of interest typed into the ROI boxes\n"
    "                    (LOW from 0, HIGH up to 4096); implies --readouts\n"
    "      --cursor=CHANNEL  add the cursor at CHANNEL 0..4096; implies --readouts\n"
    "      --check=FILE  compare the spectrum file FILE with the series' spectrum\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "  --                end of the options: every word after it is a STEP\n"
    "\n"
    "STEP is ACTION:SOURCE:GAIN:POSITION:TICKS\n"
    "  ACTION    start (clear, like \"Torles / Start\") or continue (keep, like \"Folytatas\")\n"
    "  SOURCE    nincs, u238 or ismeretlen\n"
    "  GAIN      the whole number typed into the gain box (35/GAIN keV per channel),\n"
    "            or - to keep the amplifier (10 keV per channel at program start)\n"
    "  POSITION  discriminator potentiometer position 0..999 (0.5 keV each)\n"
    "  TICKS     number of 100 ms ticks to run\n"
    "\n"
    "The readouts are UTF-8 lines NAME<TAB>TEXT, TEXT exactly as the window shows it,\n"
    "leading blanks included:\n"
    "  Valós idő (s)      real time, whole seconds as Stop writes them (%10.0d)\n"
    "  Élő idő (s)        live time as last written at a whole second (%10.3f);\n"
    "                     0 until the first whole second, and no start clears it\n"
    "  Beütések összesen  total count recorded since the last start\n"
    "  Áthaladási arány   pass fraction of the last step, six decimals\n"
    "then for each --roi and --cursor in the order given:\n"
    "  -tól, -ig, Bruttó, Nettó (%10.3F), Átlag (csatorna) (%10.3F)\n"
    "                     a region that encloses no channels reads 0, 0.000, 0.000\n"
    "  X =, Y =           the cursor's channel and its count rounded half to even\n"
    "\n"
    "--check reads FILE and says \"identical\" when it is byte for byte the file the\n"
    "program saves for the series (\"Mentes fajlkent\"). Otherwise it names the first\n"
    "line that differs, and says when the lines end in LF instead of CR LF: such a\n"
    "file was rewritten, even when every count matches.\n"
    "\n"
    "A summary line goes to standard error, and on a terminal a progress line.\n"
    "\n"
    "Exit status:\n"
    "  0  the spectrum or the readouts were written; with --check, FILE is identical\n"
    "  1  the spectrum or the readouts could not be written; with --check, FILE differs\n"
    "  2  bad arguments: nothing was run and no file written; with --check, FILE\n"
    "     cannot be read or is not a spectrum file at all\n";

// These are two sets of codes that share values: the plain run's and --check's, as the usage text
// lists them. NotChecked and BadArguments are both 2, so the status alone cannot tell a bad
// argument from an unreadable check file.
enum ExitStatus
{
    Success = 0,
    WriteFailed = 1,
    BadArguments = 2,
    // --check
    Identical = 0,
    Different = 1,
    NotChecked = 2
};

// Far more than a spectrum file can hold: 4096 lines of at most 31 bytes.
constexpr std::size_t LargestCheckedFile = 1 << 20;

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
    // Written to standard error so that it never mixes with the spectrum or the readouts on
    // standard output.
    std::cerr << "ticks " << measurement.TickCount() << ", total counts "
              << measurement.TotalCounts() << ", pass fraction "
              << PassFractionText(measurement.PassFraction()) << ", real time "
              << measurement.RealTimeSeconds() << " s, live time "
              << FormatFixed(measurement.LiveTime(), 0, 3) << " s\n";
}

// Replays the steps with the progress line, keeping the window's readouts.
void Run(const SimulationPlan &plan, Measurement &measurement, SeriesReadouts &readouts)
{
    // The ticks of all steps are summed first, so the progress line measures the whole series.
    // ticksDone then keeps counting across steps: steps of 30 and 20 ticks give updates 1..50
    // against a total of 50.
    std::int64_t totalTicks = 0;
    for (const MeasurementStep &step : plan.Steps)
        totalTicks += step.Ticks;
    Progress progress(totalTicks);
    std::int64_t ticksDone = 0;
    for (const MeasurementStep &step : plan.Steps)
        measurement.Replay(step, [&] {
            progress.Update(++ticksDone);
            // Called after every tick, so the readouts can keep values as they stood during the
            // series and not only at its end.
            readouts.AfterTick(measurement);
        });
    progress.Finish();
}

// The histogram is read when the function is called, so it sees the counts after Run. The function
// holds a reference and must only be used while measurement lives.
std::function<double(int)> CountsOf(const Measurement &measurement)
{
    return [&measurement](int channel) {
        return double(measurement.Histogram()[std::size_t(channel)]);
    };
}

// --check: the file is read and judged a spectrum file before the run, which
// may be long.
int Check(const SimulationPlan &plan)
{
    const std::string &path = plan.CheckPath;
    std::string content;
    std::string error;
    // A file that cannot be opened or read gives status 2 before any measurement runs.
    if (!ReadInput(path, LargestCheckedFile, content, error)) {
        std::cerr << "tervalo-sim: cannot read '" << path << "': " << error << "\n";
        return NotChecked;
    }
    // ReadInput keeps at most LargestCheckedFile + 1 bytes, so a size above the limit shows the
    // file was longer than 1048576 bytes. Such a file is refused without parsing the cut text.
    auto read =
        content.size() > LargestCheckedFile
            ? std::variant<ReadBackSpectrum, std::string>("it is larger than any spectrum file")
            : ReadBackSpectrumText(content);
    if (const auto *reason = std::get_if<std::string>(&read)) {
        std::cerr << "tervalo-sim: '" << path << "' is not a spectrum file: " << *reason << "\n";
        return NotChecked;
    }
    const ReadBackSpectrum &spectrum = std::get<ReadBackSpectrum>(read);

    Measurement measurement;
    SeriesReadouts readouts;
    Run(plan, measurement, readouts);
    const std::optional<LineDifference> difference =
        FirstDifference(spectrum, CountsOf(measurement));
    // A file with LF line ends or an unended last line is Different even when every count matches,
    // because the program's saved file ends every line with CR LF.
    const bool lineEndsDiffer = spectrum.LinesEndingInLf > 0 || spectrum.LastLineUnended;
    if (!difference && !lineEndsDiffer) {
        std::cout << "identical\n";
    } else {
        if (spectrum.LinesEndingInLf > 0)
            std::cout << "line ends differ: " << spectrum.LinesEndingInLf << " of "
                      << SpectrumFileLines
                      << " lines end in LF alone, the program ends every line with CR LF\n";
        if (spectrum.LastLineUnended)
            std::cout << "line ends differ: the last line does not end in CR LF as the program "
                         "ends it\n";
        // Only the first differing channel is named. When no count differs, the line-end messages
        // above explain the status on their own.
        if (difference)
            std::cout << "channel " << difference->Channel << " differs: expected \""
                      << difference->Expected << "\", found \"" << difference->Found << "\"\n";
        else
            std::cout << "every channel's line matches\n";
    }
    // Standard output is flushed before the summary goes to standard error, so on a shared
    // terminal the verdict appears first.
    std::cout.flush();
    ShowSummary(measurement);
    return !difference && !lineEndsDiffer ? Identical : Different;
}

} // namespace

int main(int argc, char **argv)
{
    CommandLine commandLine;
    try {
        // Any UsageError ends the run with status 2 before anything is opened or run; other
        // exceptions are not caught here.
        commandLine = ReadCommandLine(argc, argv);
    } catch (const UsageError &error) {
        std::cerr << "tervalo-sim: " << error.what() << "\nTry 'tervalo-sim --help'.\n";
        return BadArguments;
    }
    // Help is checked before version, so when both are given only the usage is shown.
    if (commandLine.Help) {
        std::cout << Usage;
        return Success;
    }
    if (commandLine.Version) {
        ShowVersion();
        return Success;
    }

    const SimulationPlan &plan = commandLine.Plan;
    // With --check the output file is never opened and no readouts are printed, whatever --out or
    // --readouts say. Check returns its own statuses.
    if (!plan.CheckPath.empty())
        return Check(plan);

    const std::string destination =
        plan.OutputPath == "-" ? "to standard output" : "'" + plan.OutputPath + "'";
    // Opened before the run, so that a long run does not end in a file it
    // cannot write.
    std::string error;
    std::FILE *output = nullptr;
    // An empty path means no spectrum is written; output stays null and the writing step after the
    // run is skipped.
    if (!plan.OutputPath.empty()) {
        output = OpenOutput(plan.OutputPath, error);
        if (!output) {
            std::cerr << "tervalo-sim: cannot write " << destination << ": " << error << "\n";
            return WriteFailed;
        }
    }

    Measurement measurement;
    SeriesReadouts readouts;
    Run(plan, measurement, readouts);

    if (output) {
        // The write's error is kept over the close's, but the stream is closed either way. A
        // failure here gives status 1 even though the whole series ran.
        if (!WriteSpectrum(output, CountsOf(measurement)))
            error = LastErrorText();
        const std::string closeError = CloseOutput(output);
        if (error.empty())
            error = closeError;
        if (!error.empty()) {
            std::cerr << "tervalo-sim: cannot write " << destination << ": " << error << "\n";
            return WriteFailed;
        }
    }
    if (plan.Readouts) {
        const std::string lines = ReadoutLines(readouts.AtStop(measurement, plan.Requests));
        // errno is cleared so that a failing fputs is reported with its own error, or with EIO
        // when it sets none.
        errno = 0;
        if (std::fputs(lines.c_str(), stdout) == EOF)
            error = LastErrorText();
        // CloseOutput flushes standard output, so buffered readout text that cannot be written is
        // caught here and gives status 1.
        const std::string closeError = CloseOutput(stdout);
        if (error.empty())
            error = closeError;
        if (!error.empty()) {
            std::cerr << "tervalo-sim: cannot write to standard output: " << error << "\n";
            return WriteFailed;
        }
    }

    // Reached only when every requested write and close succeeded.
    ShowSummary(measurement);
    return Success;
}
