// Cost of one display tick of the main window at its own chart size, as the
// acquisition loop runs it: the counts copied into the chart, a drawing
// asked for, and the pending events handled once, which draw the chart,
// evaluate the 500-channel region of interest after the drawing and paint
// the window. The counters show one drawing and one painting per tick.
// The window is shown, so on an X server (DISPLAY set, QT_QPA_PLATFORM unset)
// the painting reaches the server as in the program; without a display it
// runs offscreen. The goal: at most 2 ms of the 100 ms tick, so that a
// measurement takes at most 2 % of one core, in the bar view and the log view.

#include "Main.h"
#include "Measurement.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// U238 / U234 at gain 10: the spectra of 100 successive ticks after a
// minute of measuring, so that every tick copies grown counts and the count
// axis follows them as in the program.
std::vector<Spectrum> GrownSpectra()
{
    Measurement measurement;
    measurement.Replay({true, Source::U238U234, 10, 0, 600});
    std::vector<Spectrum> spectra;
    spectra.reserve(100);
    measurement.Replay({false, Source::U238U234, std::nullopt, 0, 100},
                       [&] { spectra.push_back(measurement.Histogram()); });
    return spectra;
}

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }

    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Shows the window and waits until it is on the screen and its first
// activation has run.
bool ShowWindow(BenchForm &form)
{
    form.show();
    QElapsedTimer waited;
    waited.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.FormActivate();
    QCoreApplication::processEvents();
    return form.windowHandle() && form.windowHandle()->isExposed();
}

void DisplayTick(benchmark::State &state, bool logarithmic)
{
    const std::vector<Spectrum> spectra = GrownSpectra();
    BenchForm form;
    if (!ShowWindow(form)) {
        state.SkipWithError("the window was not shown");
        return;
    }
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

    // The plot is the chart's part that covers it whole.
    QWidget *plot = nullptr;
    for (QWidget *part : form.Chart1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part->geometry() == form.Chart1->rect())
            plot = part;
    }
    if (!plot) {
        state.SkipWithError("the chart has no plot");
        return;
    }
    PaintCounter painted(plot);
    const int drawingsBefore = form.Chart1->DrawCount();

    // The measurement starts again after the last spectrum, which takes a
    // full drawing once per 100 ticks.
    std::size_t which = 0;
    for (auto _ : state) {
        which = (which + 1) % spectra.size();
        const Spectrum &spectrum = spectra[which];
        for (int channel = 0; channel < ChannelCount; ++channel)
            form.Chart1->SetY(0, channel, double(spectrum[std::size_t(channel)]));
        form.Chart1->Redraw();
        // The pending events once, as the acquisition loop handles them:
        // they draw the chart, which evaluates the region of interest after
        // drawing. The window's painting that the drawing asked for comes
        // with the next turn of the loop; here at once.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    const double ticks = double(state.iterations());
    state.counters["drawings per tick"] = (form.Chart1->DrawCount() - drawingsBefore) / ticks;
    state.counters["paints per tick"] = painted.Paints / ticks;
    state.counters["drawn width"] = form.Chart1->width();
    state.counters["drawn height"] = form.Chart1->height();
    state.counters["roi gross"] = form.Edit6->text().toDouble();
}

// The CPU time of every thread: Qt's raster hands large copies to threads of
// its own, which the main thread's time would leave out.
BENCHMARK_CAPTURE(DisplayTick, bars, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DisplayTick, log, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    // Without a display, and without a platform asked for, offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
