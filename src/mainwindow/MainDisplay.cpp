// TForm1: the spectrum display, the cursor, the axis controls and the region
// of interest.

#include "Main.h"

#include "MessageBox.h"
#include "NumberText.h"
#include "Palette.h"
#include "Readouts.h"
#include "Roi.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <limits>

using namespace tervalo;

namespace {

using Axis = SpectrumChart::Axis;

int RoundToInt(double value)
{
    return int(RoundHalfEven(value));
}

// A text of digits as a number, saturating where it would not fit.
int DigitsValue(const QString &digits)
{
    std::int64_t value = 0;
    for (QChar c : digits) {
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return int(value);
}

} // namespace

int TForm1::PixelToChannel(int x) const
{
    const SpectrumChart::PlotRect rect = Chart1->LastPlotRect();
    const double minimum = Chart1->Minimum(Axis::Bottom);
    const double maximum = Chart1->Maximum(Axis::Bottom);
    return RoundToInt(minimum +
                      double(x - rect.Left) * (maximum - minimum) / double(rect.Right - rect.Left));
}

int TForm1::ChannelToPixel(int channel) const
{
    const SpectrumChart::PlotRect rect = Chart1->LastPlotRect();
    const double minimum = Chart1->Minimum(Axis::Bottom);
    const double maximum = Chart1->Maximum(Axis::Bottom);
    return rect.Left + int(std::trunc((channel - minimum) * double(rect.Right - rect.Left) /
                                      (maximum - minimum)));
}

void TForm1::PlaceCursor(int channel)
{
    Shape1->move(ChannelToPixel(channel), Shape1->y());
    m_cursorChannel = channel;
    ShowText(Edit3, QString::fromStdString(WholeNumberText(channel)));
    const double count =
        channel >= 0 && channel < Chart1->PointCount(0) ? Chart1->Y(0, channel) : 0.0;
    ShowText(Edit4, QString::fromStdString(CursorCountText(count)));
    Chart1->setAccessibleDescription(
        QStringLiteral("Kurzor: %1. csatorna, %2 beütés").arg(channel).arg(Edit4->text()));
}

QString TForm1::DigitsOnly(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

void TForm1::SetYAxisMax()
{
    SpectrumChart &chart = *Chart1;
    if (CheckBox0->isChecked()) {
        chart.SetAutomaticMaximum(Axis::Left, true);
        chart.RedrawNow();
    } else {
        chart.SetAutomaticMaximum(Axis::Left, false);
        // An accepted hexadecimal entry such as $FF has no decimal digits at
        // all; it counts as 0 and so gives the least maximum.
        const int maximum = std::max(DigitsValue(DigitsOnly(Edit0->text())), LeastCountMaximum);
        chart.SetMaximum(Axis::Left, maximum);
        Edit0->setText(DigitsOnly(QString::number(maximum)));
    }
    if (chart.Maximum(Axis::Left) < LeastCountMaximum) {
        chart.SetAutomaticMaximum(Axis::Left, false);
        chart.SetMaximum(Axis::Left, LeastCountMaximum);
        Edit0->setText(QString::number(LeastCountMaximum));
    }
    chart.Redraw();
}

void TForm1::CheckBox0Click()
{
    if (CheckBox0->isChecked()) {
        SetYAxisMax();
        return;
    }
    Chart1->SetAutomaticMaximum(Axis::Left, false);
    Chart1->Redraw();
}

void TForm1::Edit0Exit()
{
    if (!ReadEntry(Edit0->text())) {
        Refocus(Edit0);
        return;
    }
    CheckBox0->setChecked(false);
    SetYAxisMax();
}

void TForm1::SetXAxisMin(TForm1 &window, bool automatic, std::int16_t value)
{
    if (automatic)
        value = 0;
    window.UpDown2->SetMinimum(value + SmallestChannelSpan);
    window.Chart1->SetMinimum(Axis::Bottom, value);
    window.Edit1->setText(DigitsOnly(QString::number(value)));
    window.CheckBox1->setChecked(automatic);
    if (value > window.m_cursorChannel)
        window.m_cursorChannel = value;
    window.PlaceCursor(window.m_cursorChannel);
    window.Chart1->Redraw();
}

void TForm1::SetXAxisMax(TForm1 &window, bool automatic, std::int16_t value)
{
    if (automatic)
        value = LastChannel;
    window.UpDown1->SetMaximum(value - SmallestChannelSpan);
    window.Chart1->SetMaximum(Axis::Bottom, value);
    window.Edit2->setText(DigitsOnly(QString::number(value)));
    window.CheckBox2->setChecked(automatic);
    if (value < window.m_cursorChannel)
        window.m_cursorChannel = value;
    window.PlaceCursor(window.m_cursorChannel);
    window.Chart1->Redraw();
}

void TForm1::Timer1Timer()
{
    PlaceCursor(m_cursorChannel);
    if (m_roiLow != m_roiHigh)
        EvaluateRoi();
}

void TForm1::Chart1MouseDown(Qt::MouseButton button, bool shift, QPoint position)
{
    const SpectrumChart::PlotRect rect = Chart1->LastPlotRect();
    const bool inside = position.x() >= rect.Left && position.x() <= rect.Right &&
                        position.y() >= rect.Top && position.y() <= rect.Bottom;
    if (inside) {
        const int channel = PixelToChannel(position.x());
        PlaceCursor(channel);
        if (shift)
            ExtendRoiByClick(channel);
    }
    if (button == Qt::RightButton)
        ShowPopupMenu(Chart1->mapToGlobal(position));
}

void TForm1::FormKeyDown(int key, bool shift)
{
    if (key != Qt::Key_Right && key != Qt::Key_Left)
        return;
    m_cursorStep = key == Qt::Key_Right ? 1 : -1;
    m_releasePending = false;
    if (shift)
        m_roiExtend = true;
    // Auto-repeat presses keep the timer's rhythm: the first step comes one
    // interval after the first press.
    if (!Timer2->isActive())
        Timer2->start();
}

void TForm1::FormKeyUp()
{
    m_roiExtend = false;
    // A held key repeats as releases and presses, and under X11 a release
    // whose press has not yet arrived is not marked as a repeat. So while the
    // cursor steps, a release ends the stepping at the next step, unless the
    // key's next press has come by then.
    if (Timer2->isActive()) {
        m_releasePending = true;
        return;
    }
    StopStepping();
}

void TForm1::StopStepping()
{
    Timer2->stop();
    m_roiExtend = false;
    m_releasePending = false;
    EvaluateRoi();
}

void TForm1::Timer2Timer()
{
    if (m_releasePending) {
        StopStepping();
        return;
    }
    m_cursorChannel += m_cursorStep;
    const double maximum = Chart1->Maximum(Axis::Bottom);
    const double minimum = Chart1->Minimum(Axis::Bottom);
    if (m_cursorChannel > maximum)
        m_cursorChannel = RoundToInt(maximum);
    if (m_cursorChannel < minimum)
        m_cursorChannel = RoundToInt(minimum);
    PlaceCursor(m_cursorChannel);
    if (m_roiExtend)
        ExtendRoiByStep(m_cursorChannel);
    EvaluateRoi();
}

void TForm1::CheckBox5Click()
{
    const bool logarithmic = CheckBox5->isChecked();
    Chart1->SetLogarithmic(logarithmic);
    Chart1->SetStyle(0, logarithmic ? SpectrumChart::SeriesStyle::Line
                                    : SpectrumChart::SeriesStyle::Bars);
    Chart1->Redraw();
}

const AxisBinding &TForm1::BindingOf(const QObject *control) const
{
    return m_axisBindings[std::size_t(control->property("tag").toInt() - 1)];
}

void TForm1::CheckBoxClick(QCheckBox *sender)
{
    if (sender->isChecked())
        BindingOf(sender).Setter(*this, true, 0);
}

void TForm1::EditExit(QLineEdit *sender)
{
    const std::optional<std::int32_t> value = ReadEntry(sender->text());
    if (!value) {
        Refocus(sender);
        return;
    }
    const AxisBinding &binding = BindingOf(sender);
    binding.AutoBox->setChecked(false);
    // The nearest multiple of the step, a tie going to the even multiple.
    const std::int64_t step = std::int64_t(RoundHalfEven(double(*value) / AxisStep)) * AxisStep;
    UpDown &control = *binding.StepControl;
    if (step != control.Position() && step > control.Minimum() - AxisStep &&
        step < control.Maximum() + AxisStep) {
        const int limited =
            int(std::clamp<std::int64_t>(step, control.Minimum(), control.Maximum()));
        control.SetPosition(limited);
        binding.Setter(*this, false, std::int16_t(limited));
    }
    sender->setText(QString::number(control.Position()));
}

bool TForm1::UpDown1ChangingEx(UpDown *sender, bool up)
{
    const AxisBinding &binding = BindingOf(sender);
    const std::optional<std::int32_t> shown = ReadEntry(binding.Edit->text());
    const std::int64_t proposed =
        std::int64_t(shown ? *shown : sender->Position()) + (up ? AxisStep : -AxisStep);
    if (!(proposed > sender->Minimum() - AxisStep && proposed < sender->Maximum() + AxisStep))
        return false;
    const int limited =
        int(std::clamp<std::int64_t>(proposed, sender->Minimum(), sender->Maximum()));
    sender->SetPosition(limited);
    binding.Setter(*this, false, std::int16_t(limited));
    return true;
}

void TForm1::Chart1AfterDraw()
{
    // The plot's left edge moves with the width of the count labels; the
    // cursor line, placed from the first activation on, stays on its channel.
    if (!m_firstActivation)
        Shape1->move(ChannelToPixel(m_cursorChannel), Shape1->y());
    // The count axis box was written when the drawing chose its limits.
    EvaluateRoi();
}

void TForm1::ShowCountAxisMaximum()
{
    if (Chart1->AutomaticMaximum(Axis::Left))
        ShowText(Edit0, QString::number(RoundToInt(Chart1->Maximum(Axis::Left))));
}

void TForm1::EvaluateRoi()
{
    const int points = Chart1->PointCount(0);
    const RoiEvaluation roi = tervalo::EvaluateRoi(
        [this](int channel) { return Chart1->Y(0, channel); }, points, m_roiLow, m_roiHigh);
    // The marks of a region that is no longer evaluated must leave the chart.
    const bool redraw = roi.Evaluated || Chart1->PointCount(1) > 0;
    for (int channel = 0; channel < points; ++channel)
        Chart1->SetPointColour(0, channel, Palette::SpectrumRed);
    Chart1->ClearSeries(1);
    for (std::size_t i = 0; i < roi.Background.size(); ++i) {
        const int channel = m_roiLow + int(i);
        Chart1->SetPointColour(0, channel, Palette::RoiBlue);
        Chart1->AddPoint(1, channel, roi.Background[i]);
    }
    // Within the after-draw notification this draws again only if the
    // colours or the background line changed.
    if (redraw)
        Chart1->Redraw();
    const RoiTexts texts = RoiReadoutTexts(roi);
    ShowText(Edit5, QString::fromStdString(texts.Centroid));
    ShowText(Edit6, QString::fromStdString(texts.Gross));
    ShowText(Edit7, QString::number(m_roiLow));
    ShowText(Edit8, QString::number(m_roiHigh));
    ShowText(Edit9, QString::fromStdString(texts.Net));
}

bool TForm1::NoRoi() const
{
    // Summed in 64 bits: typed bounds may lie anywhere in the 32-bit range.
    return std::int64_t(m_roiLow) + m_roiHigh == 0;
}

void TForm1::ExtendRoiByClick(int channel)
{
    const int low = std::min(m_roiLow, m_roiHigh);
    const int high = std::max(m_roiLow, m_roiHigh);
    if (NoRoi()) {
        m_roiLow = channel;
        m_roiHigh = channel;
    } else if (channel > high) {
        m_roiHigh = channel;
        m_roiLow = low;
    } else if (channel < low) {
        m_roiLow = channel;
        m_roiHigh = high;
    }
    // The evaluation colours the region and redraws the chart.
    EvaluateRoi();
}

// The evaluation that follows every step colours the region.
void TForm1::ExtendRoiByStep(int channel)
{
    if (NoRoi()) {
        m_roiLow = channel;
        m_roiHigh = channel;
    }
    if (channel > m_roiHigh)
        m_roiHigh = channel;
    if (channel < m_roiLow)
        m_roiLow = channel;
}

void TForm1::Edit7Exit()
{
    // No upper limit here; a bound beyond the spectrum leaves the region
    // unevaluated.
    AcceptRoiBound(Edit7, m_roiLow, AcceptsRoiLow);
}

void TForm1::Edit8Exit()
{
    AcceptRoiBound(Edit8, m_roiHigh, AcceptsRoiHigh);
}

void TForm1::AcceptRoiBound(QLineEdit *edit, int &bound, bool (*acceptable)(std::int64_t))
{
    const std::optional<std::int32_t> value = ReadEntry(edit->text());
    const bool valid = value && acceptable(*value);
    if (valid)
        bound = *value;
    else
        ShowMessage(this, QStringLiteral("Érvénytelen szám"), QStringLiteral("*** HIBA ***"));
    edit->setModified(false);
    EvaluateRoi();
    if (!valid)
        Refocus(edit);
}

void TForm1::Button4Click()
{
    m_roiLow = 0;
    m_roiHigh = 0;
    // The evaluation of no region takes its colours and line off the chart.
    EvaluateRoi();
}
