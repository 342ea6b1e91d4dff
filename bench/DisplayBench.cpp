// Cost of one display tick of the main window at its own chart size: the
// counts copied into the chart, a 500-channel region of interest evaluated,
// and the chart drawn at once (its after-draw evaluation included). The goal
// is well under the 100 ms of a tick: 5 ms, in the bar view and the log view.

#include "Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

namespace {

using namespace tervalo;

// The main window without its modal code dialog and context menu.
class BenchForm : public TForm1
{
protected:
    bool ExecCodeDialog(QString &enteredText) override
    {
        enteredText = QStringLiteral("1");
        return true;
    }
    void ShowPopupMenu(const QPoint &) override {}
};

// U238 / U234 at gain 10: the spectrum after a minute and after one more
// tick, so that every tick copies changed counts.
std::array<Spectrum, 2> GrownSpectra()
{
    SourceModel model;
    RandomGenerator random;
    model.KeVPerChannel = 35.0 / 10;
    BuildSourceModel(model, Source::U238U234);
    Acquisition acquisition(model, random);
    acquisition.PreRun();
    std::array<Spectrum, 2> spectra;
    for (Spectrum &spectrum : spectra) {
        for (int tick = 0; tick < 600; ++tick) {
            acquisition.DrawTick();
            acquisition.EndTick();
        }
        spectrum = acquisition.Histogram;
    }
    return spectra;
}

void DisplayTick(benchmark::State &state, bool logarithmic)
{
    const std::array<Spectrum, 2> spectra = GrownSpectra();
    BenchForm form;
    form.show();
    form.FormActivate();
    if (logarithmic) {
        form.CheckBox5->setChecked(true);
        form.CheckBox5Click();
    }
    for (int channel = 0; channel < ChannelCount; ++channel)
        form.Chart1->SetY(0, channel, double(spectra[0][std::size_t(channel)]));
    form.Chart1->SetAutomaticMaximum(SpectrumChart::Axis::Left, true);

    // The ROI around the highest peak.
    const auto peak =
        int(std::max_element(spectra[0].begin(), spectra[0].end()) - spectra[0].begin());
    const int low = std::clamp(peak - 250, 0, LastChannel - 499);
    form.Edit7->setText(QString::number(low));
    form.Edit7Exit();
    form.Edit8->setText(QString::number(low + 499));
    form.Edit8Exit();
    QCoreApplication::processEvents();

    std::size_t which = 0;
    for (auto _ : state) {
        which ^= 1;
        const Spectrum &spectrum = spectra[which];
        for (int channel = 0; channel < ChannelCount; ++channel)
            form.Chart1->SetY(0, channel, double(spectrum[std::size_t(channel)]));
        form.EvaluateRoi();
        form.Chart1->RedrawNow();

        // The drawing the evaluation queued is the next tick's; it must not
        // pile up.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["drawn width"] = form.Chart1->width();
    state.counters["drawn height"] = form.Chart1->height();
    state.counters["roi gross"] = form.Edit6->text().toDouble();
}

BENCHMARK_CAPTURE(DisplayTick, bars, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplayTick, log, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // No window on the screen unless the caller asks for a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
