// The spectrum display of the main window: the region of interest, the cursor
// with its mouse presses and arrow keys, the axis limit controls, the log view,
// and a chart that stays idle when nothing changes.

#include "Main.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "QtFixtures.h"
#include "TestWindow.h"
#include "UpDown.h"
#include "WindowInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace tervalo;
using Axis = SpectrumChart::Axis;

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255); // 0xFF0000
// The readout text for a zero net count or centroid: ten characters, a right-aligned number with
// three decimals, as the other expected readouts in this file are written.
const QString Zero = QStringLiteral("     0.000");

using TestForm = TestWindow;

// Lists the channels of series 0 whose point is blue, in channel order; blue marks the region of
// interest. A point that is neither blue nor red makes the whole result {-1}, so no comparison
// with an empty list or a range of channels can pass while a stray colour is left on the chart.
QList<int> BlueChannels(const TForm1 &form)
{
    QList<int> channels;
    for (int channel = 0; channel < form.Chart1->PointCount(0); ++channel) {
        const QColor colour = form.Chart1->PointColour(0, channel);
        if (colour == Blue)
            channels.push_back(channel);
        else if (colour != Red)
            return {-1};
    }
    return channels;
}

// Lists low to high inclusive; for example Range(10, 14) gives the five channels 10, 11, 12, 13,
// 14, and a low above the high gives an empty list.
QList<int> Range(int low, int high)
{
    QList<int> channels;
    for (int channel = low; channel <= high; ++channel)
        channels.push_back(channel);
    return channels;
}

// The event goes through sendEvent, so the receiver's handler has run before this returns;
// autoRepeat lets a call stand for the keyboard's own repeats, which some tests mark and some
// leave unmarked.
void SendKey(QWidget *receiver, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(receiver, &event);
}

// Calls a function at every painting of a widget, before it paints.
class PaintWatch : public QObject
{
public:
    // The watch filters the widget's events from construction on, so it must be built before the
    // paintings it is to see.
    PaintWatch(QWidget *widget, std::function<void()> seen) : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    // Filters run before the widget's own handler, so the callback sees the chart's state just
    // before it paints; returning false lets the painting go ahead.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_seen();
        return false;
    }

private:
    // Called once for each Paint event; it may read the form but must not paint.
    std::function<void()> m_seen;
};

// The box, as painted, shows the first and the last character of its text.
void ExpectWholeText(QLineEdit *box)
{
    // Rendering the box first lets the cursor positions below be measured against the box as it is
    // drawn.
    box->grab();
    const int middle = box->height() / 2;
    // Position 0 four pixels inside the left edge means the text is not scrolled off to the left;
    // position text().size() near the right edge means the last character is reached, so both
    // together hold only when the whole text fits.
    QCOMPARE(box->cursorPositionAt(QPoint(4, middle)), 0);
    QCOMPARE(box->cursorPositionAt(QPoint(box->width() - 4, middle)), box->text().size());
}

// The state of a form with no region to evaluate: no blue points, an empty background series 1, a
// gross of "0", and zero for both net and centroid.
void ExpectNoRoiFigures(const TForm1 &form)
{
    QCOMPARE(BlueChannels(form), QList<int>());
    QCOMPARE(form.Chart1->PointCount(1), 0);
    QCOMPARE(form.Edit6->text(), QStringLiteral("0"));
    QCOMPARE(form.Edit9->text(), Zero);
    QCOMPARE(form.Edit5->text(), Zero);
}

} // namespace

// Each slot builds its own form, so no state carries from one case to the next; m_recorder
// collects the message boxes the form tries to show, and an empty list means none was shown.
class DisplayTest : public MessageRecordingTest
{
    Q_OBJECT

private slots:
    // Counts 2, 5, 10, 5, 4 in channels 10 to 14 give a gross of 26. The background runs from the
    // first count, 2, to the last, 4, so its sum is 15 and the net is 26 - 15 = 11. The net per
    // channel is 0, 2.5, 7, 1.5, 0; weighting by channel gives 2.5 x 11 + 7 x 12 + 1.5 x 13 = 131,
    // and 131 / 11 = 11.909.
    void roiFigures()
    {
        TestForm form;
        SetCounts(form, 10, {2, 5, 10, 5, 4});
        TypeRoi(form, 10, 14);

        QCOMPARE(form.Edit6->text(), QStringLiteral("26"));
        QCOMPARE(form.Edit9->text(), QStringLiteral("    11.000"));
        QCOMPARE(form.Edit5->text(), QStringLiteral("    11.909"));
        QCOMPARE(BlueChannels(form), Range(10, 14));
        QCOMPARE(form.Chart1->PointCount(1), 5);
        // The background series holds one point per ROI channel, on the straight line from the
        // first count to the last.
        const double background[] = {2, 2.5, 3, 3.5, 4};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(form.Chart1->X(1, i), 10.0 + i);
            QCOMPARE(form.Chart1->Y(1, i), background[i]);
        }

        // The evaluation after a drawing shows the same.
        form.Chart1->RedrawNow();
        QCOMPARE(BlueChannels(form), Range(10, 14));
        QCOMPARE(form.Chart1->PointCount(1), 5);
        QCOMPARE(form.Edit5->text(), QStringLiteral("    11.909"));
    }

    // Twenty-one channels of 7 give a gross of 21 x 7 = 147. The background line lies on every
    // count, so the net is 0 and the centroid shows zero as well.
    void equalCountsHaveNoNetAndNoCentroid()
    {
        TestForm form;
        SetCounts(form, 100, std::vector<double>(21, 7.0));
        TypeRoi(form, 100, 120);
        QCOMPARE(form.Edit6->text(), QStringLiteral("147"));
        QCOMPARE(form.Edit9->text(), Zero);
        QCOMPARE(form.Edit5->text(), Zero);
        QCOMPARE(BlueChannels(form), Range(100, 120));
    }

    // A click orders the bounds and widens the region to reach the clicked channel. A Shift step
    // moves only the bound it steps from: from 199 to 200 with bounds 100 and 50, the low stays
    // 100 and the high becomes 200. With no region a click or step starts a single channel, except
    // at channel 0.
    void extendingTheRoi_data()
    {
        QTest::addColumn<int>("typedLow");
        QTest::addColumn<int>("typedHigh");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("click starts a single channel") << 0 << 0 << true << 300 << 300 << 300;
        QTest::newRow("click at channel 0 starts nothing") << 0 << 0 << true << 0 << 0 << 0;
        QTest::newRow("click right of it") << 100 << 200 << true << 300 << 100 << 300;
        QTest::newRow("click left of it") << 100 << 200 << true << 50 << 50 << 200;
        QTest::newRow("click inside it") << 100 << 200 << true << 150 << 100 << 200;
        QTest::newRow("click orders reversed bounds") << 100 << 50 << true << 200 << 50 << 200;
        QTest::newRow("step starts a single channel") << 0 << 0 << false << 300 << 300 << 300;
        QTest::newRow("step right of it") << 100 << 200 << false << 201 << 100 << 201;
        QTest::newRow("step left of it") << 100 << 200 << false << 99 << 99 << 200;
        QTest::newRow("step keeps reversed bounds") << 100 << 50 << false << 200 << 100 << 200;
    }

    void extendingTheRoi()
    {
        QFETCH(int, typedLow);
        QFETCH(int, typedHigh);
        QFETCH(bool, byClick);
        QFETCH(int, channel);
        QFETCH(int, low);
        QFETCH(int, high);
        TestForm form;
        TypeRoi(form, typedLow, typedHigh);
        // ExtendRoiByClick is called directly, so only the ROI logic runs here, without a mouse
        // event or the pixel-to-channel mapping.
        if (byClick) {
            form.ExtendRoiByClick(channel);
        } else {
            // One Shift step from the neighbouring channel.
            form.PlaceCursor(channel - 1);
            form.FormKeyDown(Qt::Key_Right, true);
            // A key press only arms the step timer; the step is taken on the timer's tick.
            form.Timer2Timer();
        }
        QCOMPARE(form.RoiLow(), low);
        QCOMPARE(form.RoiHigh(), high);
        QCOMPARE(form.Edit7->text(), QString::number(low));
        QCOMPARE(form.Edit8->text(), QString::number(high));
        // A region of a single channel counts as empty: nothing turns blue and no background line
        // is drawn.
        QCOMPARE(BlueChannels(form), high > low ? Range(low, high) : QList<int>());
        QCOMPARE(form.Chart1->PointCount(1), high > low ? high - low + 1 : 0);
        if (high == low)
            ExpectNoRoiFigures(form);
    }

    void typedBoundsOutsideTheSpectrum_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("clickExtends");
        QTest::newRow("lower 5000") << false << 5000 << false;
        QTest::newRow("upper -100") << true << -100 << true;
    }

    // Neither out-of-range bound is refused with a message. After a Shift press on channel 200, a
    // lower bound of 5000 keeps the upper bound at 0, while an upper bound of -100 ends with that
    // value as the low bound and the pressed channel as the high one. Either way the region yields
    // no figures.
    void typedBoundsOutsideTheSpectrum()
    {
        QFETCH(bool, upper);
        QFETCH(int, bound);
        QFETCH(bool, clickExtends);
        TestForm form;
        form.FormActivate();
        SetCounts(form, 0, std::vector<double>(300, 3.0));
        Type(upper ? form.Edit8 : form.Edit7, QString::number(bound));
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        // Walks right from the plot's left edge to the first pixel whose channel is 200 or more,
        // so the press lands there whatever the plot's width.
        int x = plot.Left;
        while (form.PixelToChannel(x) < 200)
            ++x;
        Press(form, QPoint(x, (plot.Top + plot.Bottom) / 2), Qt::LeftButton, Qt::ShiftModifier);
        form.Chart1->RedrawNow();

        QVERIFY(m_recorder->Messages.isEmpty());
        QCOMPARE(form.RoiLow(), bound);
        QCOMPARE(form.RoiHigh(), clickExtends ? form.CursorChannel() : 0);
        ExpectNoRoiFigures(form);
    }

    // Lower bounds below 0 and texts that are not whole numbers are refused. An upper bound above
    // 4096 or an empty text is refused too. A lower bound past the spectrum, and an upper bound
    // written with a '$' prefix, are accepted.
    void invalidBoundKeepsTheOldOne_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower -3") << false << "-3" << false;
        QTest::newRow("lower not a number") << false << "1.5" << false;
        QTest::newRow("lower 0") << false << "0" << true;
        QTest::newRow("lower beyond the spectrum") << false << "9999" << true;
        QTest::newRow("upper 4097") << true << "4097" << false;
        QTest::newRow("upper empty") << true << "" << false;
        QTest::newRow("upper 4096") << true << "4096" << true;
        QTest::newRow("upper hexadecimal") << true << "$40" << true;
    }

    void invalidBoundKeepsTheOldOne()
    {
        QFETCH(bool, upper);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TestForm form;
        TypeRoi(form, 10, 20);
        QLineEdit *edit = upper ? form.Edit8 : form.Edit7;
        const int before = upper ? form.RoiHigh() : form.RoiLow();
        Type(edit, text);
        const int after = upper ? form.RoiHigh() : form.RoiLow();
        if (accepted) {
            QVERIFY(m_recorder->Messages.isEmpty());
            // Before the change the ROI is 10 to 20, so each accepted text must move the bound
            // away from its old value.
            QVERIFY(after != before);
            // The box shows the bound it took, in plain decimal, whatever form the text was typed
            // in.
            QCOMPARE(edit->text(), QString::number(after));
            return;
        }
        QCOMPARE(m_recorder->Messages.size(), 1);
        QCOMPARE(m_recorder->Messages[0].Text, QStringLiteral("Érvénytelen szám"));
        QCOMPARE(m_recorder->Messages[0].Caption, QStringLiteral("*** HIBA ***"));
        QCOMPARE(m_recorder->Messages[0].Buttons, MessageButtons::Ok);
        // A refused text leaves the bound unchanged, puts the old value back in the box and
        // selects it all, ready to be typed over.
        QCOMPARE(after, before);
        QCOMPARE(edit->text(), QString::number(before));
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // Leaving a box for another control is one exit: one message, and the
    // box takes the focus back. The time box shows it plainest, as it keeps
    // the rejected text.
    void leavingABoxReportsOnce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower bound") << QStringLiteral("Edit7") << "-3";
        QTest::newRow("upper bound") << QStringLiteral("Edit8") << "4097";
        QTest::newRow("measurement time") << QStringLiteral("Edit10") << "-1";
    }

    // Runs on a shown, active window so that focus changes go through the real focus events rather
    // than direct calls to the exit handlers.
    void leavingABoxReportsOnce()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        PumpEvents();
        // The startup has set the contestant code, so the focus work below begins once startup is
        // done.
        QVERIFY(!form.ContestantCode().isEmpty());
        auto *edit = form.findChild<QLineEdit *>(box);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        edit->setText(text);
        // Moving the focus away is the only exit here, so a second message would mean the box had
        // been left twice.
        form.Edit5->setFocus();
        PumpEvents();
        QCOMPARE(m_recorder->Messages.size(), 1);
        QVERIFY(edit->hasFocus());
        // The refused bounds leave the empty ROI as it was, both bounds still 0.
        QCOMPARE(form.RoiLow() + form.RoiHigh(), 0);
    }

    void clearingTheRoi()
    {
        TestForm form;
        SetCounts(form, 10, {2, 5, 10, 5, 4});
        TypeRoi(form, 10, 14);
        // Button4 clears the whole region: both bounds fall to 0, both boxes show "0", and the
        // figures go with them.
        form.Button4->click();
        QCOMPARE(form.RoiLow(), 0);
        QCOMPARE(form.RoiHigh(), 0);
        QCOMPARE(form.Edit7->text(), QStringLiteral("0"));
        QCOMPARE(form.Edit8->text(), QStringLiteral("0"));
        ExpectNoRoiFigures(form);
    }

    // The plot's edges count as inside; -1 is the channel under the middle.
    void pressesOnTheChart_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("rightButton");
        QTest::addColumn<int>("cursor");
        // The minimum is set to 1000 first, so the left edge maps to 1000 and the right edge to
        // 4096. Presses outside the plot leave the cursor at its starting channel, 2000. A right
        // press moves the cursor only inside the plot, yet opens the menu either way.
        QTest::newRow("left edge") << "left" << false << 1000;
        QTest::newRow("right edge") << "right" << false << 4096;
        QTest::newRow("top edge") << "top" << false << -1;
        QTest::newRow("bottom edge") << "bottom" << false << -1;
        QTest::newRow("left of the plot") << "beforeLeft" << false << 2000;
        QTest::newRow("right of the plot") << "afterRight" << false << 2000;
        QTest::newRow("above the plot") << "aboveTop" << false << 2000;
        QTest::newRow("below the plot") << "belowBottom" << false << 2000;
        QTest::newRow("right button on the plot") << "right" << true << 4096;
        QTest::newRow("right button beside it") << "afterRight" << true << 2000;
    }

    void pressesOnTheChart()
    {
        QFETCH(QString, where);
        QFETCH(bool, rightButton);
        QFETCH(int, cursor);
        TestForm form;
        form.FormActivate();
        // Setting only the minimum leaves the cursor at 2000, which is still inside the new range
        // 1000 to 4096.
        form.Edit1->setText(QStringLiteral("1000"));
        form.EditExit(form.Edit1);
        QCOMPARE(form.CursorChannel(), 2000);
        form.Chart1->RedrawNow();
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        const int middleX = (plot.Left + plot.Right) / 2;
        const int middleY = (plot.Top + plot.Bottom) / 2;
        const QHash<QString, QPoint> points = {
            {QStringLiteral("left"), {plot.Left, middleY}},
            {QStringLiteral("right"), {plot.Right, middleY}},
            {QStringLiteral("top"), {middleX, plot.Top}},
            {QStringLiteral("bottom"), {middleX, plot.Bottom}},
            {QStringLiteral("beforeLeft"), {plot.Left - 1, middleY}},
            {QStringLiteral("afterRight"), {plot.Right + 1, middleY}},
            {QStringLiteral("aboveTop"), {middleX, plot.Top - 1}},
            {QStringLiteral("belowBottom"), {middleX, plot.Bottom + 1}},
        };
        // Rows marked -1 expect the channel under the plot's middle column, which depends on the
        // plot's width and is known only once it is drawn.
        if (cursor < 0)
            cursor = form.PixelToChannel(middleX);

        Press(form, points.value(where), rightButton ? Qt::RightButton : Qt::LeftButton,
              Qt::NoModifier);
        QCOMPARE(form.CursorChannel(), cursor);
        QCOMPARE(form.Edit3->text(), QString::number(cursor));
        // The cursor line is drawn at the cursor channel's pixel, so its x shows the press was
        // mapped back to the same channel.
        QCOMPARE(form.Shape1->x(), form.ChannelToPixel(cursor));
        // The context menu opens on any right press, after the cursor moved.
        QCOMPARE(form.MenusShown, rightButton ? 1 : 0);
        if (rightButton)
            QCOMPARE(form.CursorAtMenu, cursor);
        // No Shift was held, so no press here may start a region.
        QCOMPARE(form.RoiLow() + form.RoiHigh(), 0);
    }

    // The second press of a double click is a press like any other.
    void secondPressOfADoubleClickMovesTheCursor()
    {
        TestForm form;
        form.FormActivate();
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        const QPoint first((plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2);
        // Three pixels right at full range reaches another channel; the check below makes sure the
        // two presses differ.
        const QPoint second = first + QPoint(3, 0);
        Press(form, first, Qt::LeftButton, Qt::NoModifier);
        // The second press comes as a double-click event with Shift held; it must move the cursor
        // and start the region like a plain Shift press.
        Press(form, second, Qt::LeftButton, Qt::ShiftModifier, QEvent::MouseButtonDblClick);
        QCOMPARE(form.CursorChannel(), form.PixelToChannel(second.x()));
        QVERIFY(form.CursorChannel() != form.PixelToChannel(first.x()));
        QCOMPARE(form.RoiLow(), form.CursorChannel());
    }

    // Wider count labels move the plot's left edge; the cursor line follows.
    void cursorLineFollowsThePlotArea()
    {
        TestForm form;
        form.FormActivate();
        const int left = form.Chart1->LastPlotRect().Left;
        // A count maximum of 25000000 widens the count axis labels, which pushes the plot's left
        // edge right.
        Type(form.Edit0, QStringLiteral("25000000"));
        form.Chart1->RedrawNow();
        QVERIFY(form.Chart1->LastPlotRect().Left > left);
        // The cursor, still at its starting channel 2000, is redrawn at the pixel for the new plot
        // area.
        QCOMPARE(form.Shape1->x(), form.ChannelToPixel(2000));
    }

    void shiftClickOnThePlotMarksTheRoi()
    {
        TestForm form;
        form.FormActivate();
        // Channels 4000 to 4096 hold one count each, 97 in all, so the gross of any region inside
        // them equals its number of channels.
        SetCounts(form, 4000, std::vector<double>(97, 1.0));
        const SpectrumChart::PlotRect plot = form.Chart1->LastPlotRect();
        const int y = (plot.Top + plot.Bottom) / 2;
        // A Shift press on the right edge starts a single-channel region at 4096; the second press
        // ten pixels left then widens it downward to the pressed channel.
        Press(form, QPoint(plot.Right, y), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(form.RoiLow(), 4096);
        QCOMPARE(form.RoiHigh(), 4096);
        Press(form, QPoint(plot.Right - 10, y), Qt::LeftButton, Qt::ShiftModifier);
        const int low = form.CursorChannel();
        QVERIFY(low < 4096);
        QCOMPARE(form.RoiLow(), low);
        QCOMPARE(form.RoiHigh(), 4096);
        QCOMPARE(BlueChannels(form), Range(low, 4096));
        QCOMPARE(form.Edit6->text(), QString::number(4096 - low + 1));
    }

    // Entries below ten show as 10; blanks and a plus sign are allowed; "$FF" gives 10 as well; a
    // minus sign is dropped, so "-40" gives 40.
    void countAxisMaximumEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below ten") << "5" << 10.0 << "10";
        QTest::newRow("250") << "250" << 250.0 << "250";
        QTest::newRow("blanks and sign") << "  +300" << 300.0 << "300";
        QTest::newRow("hexadecimal without decimal digits") << "$FF" << 10.0 << "10";
        QTest::newRow("negative") << "-40" << 40.0 << "40";
    }

    void countAxisMaximumEntry()
    {
        QFETCH(QString, text);
        QFETCH(double, maximum);
        QFETCH(QString, shown);
        TestForm form;
        SetCounts(form, 100, {1000});
        // Auto starts ticked, so two clicks untick it and tick it again; with a count of 1000, the
        // second tick makes the chart choose its own maximum.
        form.CheckBox0->click();
        form.CheckBox0->click();
        QVERIFY(form.CheckBox0->isChecked());
        QVERIFY(form.Chart1->AutomaticMaximum(Axis::Left));

        // Typing a maximum unticks Auto and fixes the axis; the redraw below must keep that
        // maximum rather than choose one.
        Type(form.Edit0, text);
        QVERIFY(!form.CheckBox0->isChecked());
        QVERIFY(!form.Chart1->AutomaticMaximum(Axis::Left));
        QCOMPARE(form.Chart1->Maximum(Axis::Left), maximum);
        QCOMPARE(form.Edit0->text(), shown);
        form.Chart1->RedrawNow();
        QCOMPARE(form.Chart1->Maximum(Axis::Left), maximum);
    }

    void countAxisMaximumRejectsSilently()
    {
        TestForm form;
        // "1e3" is refused with no message: Auto stays ticked, the maximum stays 10, and the text
        // is left selected.
        Type(form.Edit0, QStringLiteral("1e3"));
        QVERIFY(m_recorder->Messages.isEmpty());
        QVERIFY(form.CheckBox0->isChecked());
        QCOMPARE(form.Chart1->Maximum(Axis::Left), 10.0);
        QCOMPARE(form.Edit0->selectedText(), QStringLiteral("1e3"));
    }

    // Ticking Auto makes the chart automatic only when the largest count is above ten; otherwise
    // the maximum is set to 10 and stays fixed, as with an empty spectrum or a largest count of 7.
    void automaticCountAxis_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("empty spectrum") << 0.0 << 10.0 << false;
        QTest::newRow("below ten") << 7.0 << 10.0 << false;
        QTest::newRow("above ten") << 480.0 << 480.0 << true;
    }

    void automaticCountAxis()
    {
        QFETCH(double, largest);
        QFETCH(double, maximum);
        QFETCH(bool, automatic);
        TestForm form;
        SetCounts(form, 1234, {largest});
        Type(form.Edit0, QStringLiteral("50"));
        form.CheckBox0->click();
        QVERIFY(form.CheckBox0->isChecked());
        QCOMPARE(form.Chart1->AutomaticMaximum(Axis::Left), automatic);
        QCOMPARE(form.Chart1->Maximum(Axis::Left), maximum);
        QCOMPARE(form.Edit0->text(), QString::number(maximum));

        // Unticking keeps the maximum the chart chose.
        form.CheckBox0->click();
        QVERIFY(!form.Chart1->AutomaticMaximum(Axis::Left));
        QCOMPARE(form.Chart1->Maximum(Axis::Left), maximum);
    }

    // During a measurement the count axis turns automatic at a whole second
    // once a count has passed 10, if "Auto" is ticked. With "Nincs" and the
    // discriminator at 375 the largest count is 10 at tick 10, 11 at tick 11
    // and 15 at tick 20.
    void countAxisTurnsAutomaticAtAWholeSecond_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("autoTicked");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("10 at the first second is not past 10") << 10 << true << false;
        QTest::newRow("past 10 between two seconds") << 19 << true << false;
        QTest::newRow("past 10 at the second second") << 20 << true << true;
        QTest::newRow("Auto unticked") << 20 << false << false;
    }

    // Setting the discriminator through its exit handler makes the counts follow the pattern the
    // comment above gives.
    void countAxisTurnsAutomaticAtAWholeSecond()
    {
        QFETCH(int, ticks);
        QFETCH(bool, autoTicked);
        QFETCH(bool, automatic);
        TestForm form;
        form.Edit13->setText(QStringLiteral("375"));
        form.Edit13Exit();
        if (!autoTicked)
            form.CheckBox0->click();
        // The callback clicks Button1 at the tick the row names; BitBtn1Click returns with the
        // tick count at that value, so the axis is checked exactly there.
        form.AtTick(ticks, [&form] { form.Button1->click(); });
        form.BitBtn1Click();
        QCOMPARE(form.TickCount(), ticks);
        // In every row some count reached 10, so a chart left fixed shows the whole-second rule,
        // not an empty spectrum.
        QVERIFY(form.Chart1->MaxY(0) >= 10);
        QCOMPARE(form.Chart1->AutomaticMaximum(Axis::Left), automatic);
    }

    // Each step moves the channel axis limit by 50. Steps below 0 or above 4096 are refused and
    // leave the box showing 0 or 4096.
    void channelAxisSteps_data()
    {
        QTest::addColumn<bool>("maximumBox");
        QTest::addColumn<QList<bool>>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("minimum up")
            << false << QList<bool>{true, true, true} << QStringList{"50", "100", "150"};
        QTest::newRow("minimum below 0 refused") << false << QList<bool>{false} << QStringList{"0"};
        QTest::newRow("maximum down")
            << true << QList<bool>{false, false, true} << QStringList{"4046", "3996", "4046"};
        QTest::newRow("maximum above 4096 refused")
            << true << QList<bool>{true} << QStringList{"4096"};
    }

    void channelAxisSteps()
    {
        QFETCH(bool, maximumBox);
        QFETCH(QList<bool>, steps);
        QFETCH(QStringList, shown);
        TestForm form;
        UpDown *control = maximumBox ? form.UpDown2 : form.UpDown1;
        QLineEdit *edit = maximumBox ? form.Edit2 : form.Edit1;
        QCheckBox *autoBox = maximumBox ? form.CheckBox2 : form.CheckBox1;
        for (int i = 0; i < steps.size(); ++i) {
            // Step(true) steps up and Step(false) steps down; each step is checked, so a refused
            // step shows up where it happens.
            control->Step(steps[i]);
            QCOMPARE(edit->text(), shown[i]);
        }
        const double limit = shown.last().toDouble();
        // Auto stays ticked only when the limit ends where it started, 0 for the minimum and 4096
        // for the maximum.
        const bool moved = limit != (maximumBox ? 4096 : 0);
        QCOMPARE(autoBox->isChecked(), !moved);
        QCOMPARE(control->Position(), int(limit));
        QCOMPARE(form.Chart1->Minimum(Axis::Bottom), maximumBox ? 0.0 : limit);
        QCOMPARE(form.Chart1->Maximum(Axis::Bottom), maximumBox ? limit : 4096.0);
        // The other control keeps a hundred channels away: a maximum of 4046 caps the minimum
        // control at 3946, and a minimum of 150 floors the maximum control at 250.
        QCOMPARE(maximumBox ? form.UpDown1->Maximum() : form.UpDown2->Minimum(),
                 maximumBox ? int(limit) - 100 : int(limit) + 100);
    }

    void channelAxisKeepsAHundredChannels()
    {
        TestForm form;
        form.Edit2->setText(QStringLiteral("1000"));
        form.EditExit(form.Edit2);
        // With the maximum at 1000, the minimum can rise no higher than 1000 - 100 = 900.
        QCOMPARE(form.UpDown1->Maximum(), 900);

        // Near the maximum a step is cut to the range, then refused.
        form.Edit1->setText(QStringLiteral("850"));
        form.EditExit(form.Edit1);
        // 850 + 50 would pass 900, so the first step stops at 900 and the second is refused.
        form.UpDown1->Step(true);
        QCOMPARE(form.Edit1->text(), QStringLiteral("900"));
        form.UpDown1->Step(true);
        QCOMPARE(form.Edit1->text(), QStringLiteral("900"));
        // Stepping the maximum down to 950 would leave fewer than a hundred channels above 900, so
        // that step is refused too.
        form.UpDown2->Step(false);
        QCOMPARE(form.Edit2->text(), QStringLiteral("1000"));
        QCOMPARE(form.Chart1->Minimum(Axis::Bottom), 900.0);
        QCOMPARE(form.Chart1->Maximum(Axis::Bottom), 1000.0);

        // Ticking Auto for the maximum puts it back to 4096, which raises the minimum control's
        // cap to 3996, so a step up from 900 is taken again.
        form.CheckBox2->click();
        QCOMPARE(form.Edit2->text(), QStringLiteral("4096"));
        QCOMPARE(form.Chart1->Maximum(Axis::Bottom), 4096.0);
        QCOMPARE(form.UpDown1->Maximum(), 3996);
        form.UpDown1->Step(true);
        QCOMPARE(form.Edit1->text(), QStringLiteral("950"));
    }

    // Typed minimums round to a multiple of 50, with ties to the even multiple: 125 / 50 = 2.5
    // goes to 2, giving 100, and 175 / 50 = 3.5 goes to 4, giving 200. Values just below 0 give 0,
    // values above the cap are cut to 3996, values far past the range give 0, and text that is not
    // a number ticks Auto and is kept as typed.
    void channelAxisMinimumBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("autoTicked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tie to the even multiple below") << "125" << false << "100";
        QTest::newRow("tie to the even multiple above") << "175" << false << "200";
        QTest::newRow("nearest multiple") << "130" << false << "150";
        QTest::newRow("same as the step control") << "20" << false << "0";
        QTest::newRow("one step below the range") << "-30" << false << "0";
        QTest::newRow("cut to the range") << "4000" << false << "3996";
        QTest::newRow("beyond the range") << "5000" << false << "0";
        QTest::newRow("not a number") << "1.5" << true << "1.5";
    }

    void channelAxisMinimumBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, autoTicked);
        QFETCH(QString, shown);
        TestForm form;
        form.Edit1->setText(text);
        form.EditExit(form.Edit1);
        QCOMPARE(form.Edit1->text(), shown);
        QCOMPARE(form.CheckBox1->isChecked(), autoTicked);
        QCOMPARE(form.Chart1->Minimum(Axis::Bottom), autoTicked ? 0.0 : shown.toDouble());
        // None of these entries brings up a message, whether it is rounded, cut or refused.
        QVERIFY(m_recorder->Messages.isEmpty());
    }

    void axisLimitsCarryTheCursor()
    {
        TestForm form;
        form.FormActivate();
        QCOMPARE(form.CursorChannel(), 2000);
        form.Edit1->setText(QStringLiteral("3000"));
        // A minimum above the cursor's channel, 2000, carries the cursor up to 3000; a maximum
        // below it later carries the cursor down to 1000.
        form.EditExit(form.Edit1);
        QCOMPARE(form.CursorChannel(), 3000);
        QCOMPARE(form.Edit3->text(), QStringLiteral("3000"));
        QCOMPARE(form.Shape1->x(), form.ChannelToPixel(3000));

        // Ticking Auto widens the axis again, and the cursor stays where the earlier limit left
        // it.
        form.CheckBox1->click();
        QCOMPARE(form.CursorChannel(), 3000);
        form.Edit2->setText(QStringLiteral("1000"));
        form.EditExit(form.Edit2);
        QCOMPARE(form.CursorChannel(), 1000);
        QCOMPARE(form.Edit3->text(), QStringLiteral("1000"));
    }

    // The refresh while measuring evaluates the region of interest again on
    // the counts the chart holds now, with no drawing in between.
    void refreshWhileMeasuringEvaluatesTheRoiAgain()
    {
        TestForm form;
        SetCounts(form, 10, {2, 5, 10, 5, 4});
        TypeRoi(form, 10, 14);
        form.PlaceCursor(12);
        // The new counts hold 20 in channel 12, so the gross is 36. The background sum is still
        // 15, so the net is 21. The weighted sum is 2.5 x 11 + 17 x 12 + 1.5 x 13 = 251, and 251 /
        // 21 = 11.952.
        SetCounts(form, 10, {2, 5, 20, 5, 4});
        form.Timer1Timer();
        // The cursor was placed on channel 12, so the count readout shows that channel's new
        // count.
        QCOMPARE(form.Edit4->text(), QStringLiteral("20"));
        QCOMPARE(form.Edit6->text(), QStringLiteral("36"));
        QCOMPARE(form.Edit9->text(), QStringLiteral("    21.000"));
        QCOMPARE(form.Edit5->text(), QStringLiteral("    11.952"));
    }

    void logView()
    {
        TestForm form;
        SetCounts(form, 10, {2, 5, 10, 5, 4});
        TypeRoi(form, 10, 14);
        form.Chart1->RedrawNow();

        form.CheckBox5->click();
        QVERIFY(form.Chart1->Logarithmic());
        // The log view draws series 0 as a line; the linear view draws it as bars.
        QCOMPARE(form.Chart1->Style(0), SpectrumChart::SeriesStyle::Line);
        // Whatever the switch did to the colours, the next drawing's
        // evaluation brings the ROI back.
        for (int channel = 10; channel <= 14; ++channel)
            form.Chart1->SetPointColour(0, channel, Red);
        form.Chart1->RedrawNow();
        QCOMPARE(BlueChannels(form), Range(10, 14));
        // The left axis keeps its 0 to 10 limits in the log view, and the series still holds the
        // raw counts for channels 0 to 4096.
        QCOMPARE(form.Chart1->Minimum(Axis::Left), 0.0);
        QCOMPARE(form.Chart1->Maximum(Axis::Left), 10.0);
        QCOMPARE(form.Chart1->PointCount(0), 4097);
        QCOMPARE(form.Chart1->Y(0, 12), 10.0);

        form.CheckBox5->click();
        QVERIFY(!form.Chart1->Logarithmic());
        QCOMPARE(form.Chart1->Style(0), SpectrumChart::SeriesStyle::Bars);
        form.Chart1->RedrawNow();
        QCOMPARE(BlueChannels(form), Range(10, 14));
        QCOMPARE(form.Edit9->text(), QStringLiteral("    11.000"));
    }

    // From 2000, three steps reach 2003 or 1997. With Shift, the region starts at the first
    // channel stepped onto, so 2000 stepping left gives 1997 to 1999. Steps stop at 4096 and at 0:
    // from 4095 or 1, the later steps are lost.
    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("right") << int(Qt::Key_Right) << false << 2000 << 2003 << 0 << 0;
        QTest::newRow("left with shift")
            << int(Qt::Key_Left) << true << 2000 << 1997 << 1997 << 1999;
        QTest::newRow("right with shift")
            << int(Qt::Key_Right) << true << 2000 << 2003 << 2001 << 2003;
        QTest::newRow("stops at the maximum")
            << int(Qt::Key_Right) << false << 4095 << 4096 << 0 << 0;
        QTest::newRow("stops at the minimum") << int(Qt::Key_Left) << false << 1 << 0 << 0 << 0;
    }

    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, start);
        QFETCH(int, cursor);
        QFETCH(int, low);
        QFETCH(int, high);
        TestForm form;
        form.FormActivate();
        form.PlaceCursor(start);
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

        SendKey(&form, QEvent::KeyPress, key, modifiers);
        // The press arms Timer2 but takes no step yet.
        QVERIFY(form.Timer2->isActive());
        // The first step waits for the timer.
        QCOMPARE(form.CursorChannel(), start);
        for (int tick = 0; tick < 3; ++tick) {
            form.Timer2Timer();
            // The keyboard's repeats keep the stepping going.
            SendKey(&form, QEvent::KeyRelease, key, modifiers, true);
            SendKey(&form, QEvent::KeyPress, key, modifiers, true);
            QVERIFY(form.Timer2->isActive());
        }
        SendKey(&form, QEvent::KeyRelease, key, modifiers);
        // A release not followed by a press ends the stepping at the next
        // step, which is not taken.
        form.Timer2Timer();
        // After the final release the next tick stops the timer and takes no step, so the three
        // ticks above account for every step.
        QVERIFY(!form.Timer2->isActive());
        QCOMPARE(form.CursorChannel(), cursor);
        QCOMPARE(form.Edit3->text(), QString::number(cursor));
        QCOMPARE(form.RoiLow(), low);
        QCOMPARE(form.RoiHigh(), high);

        // After the release, plain steps no longer extend the ROI.
        SendKey(&form, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        form.Timer2Timer();
        form.Timer2Timer();
        SendKey(&form, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        form.Timer2Timer();
        QCOMPARE(form.RoiLow(), low);
        QCOMPARE(form.RoiHigh(), high);
    }

    // Under X11 a held key repeats as releases and presses, and a release
    // whose press has not yet arrived comes unmarked; the cursor steps on at
    // ten channels a second all the same, with no measurement running. A
    // release that no press follows stops it, a tap before the first step
    // included.
    void heldArrowKeyStepsOn_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("arrow") << false;
        QTest::newRow("shift and arrow") << true;
    }

    void heldArrowKeyStepsOn()
    {
        QFETCH(bool, shift);
        TestForm form;
        form.FormActivate();
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        // A tap of 50 ms ends before the first step, so the cursor stays at 2000.
        SendKey(&form, QEvent::KeyPress, Qt::Key_Right, modifiers);
        QTest::qWait(50);
        // A tap: released before the first step.
        SendKey(&form, QEvent::KeyRelease, Qt::Key_Right, modifiers);
        QTRY_VERIFY(!form.Timer2->isActive());
        QCOMPARE(form.CursorChannel(), 2000);

        // Held for 1.3 s: the keyboard repeats after 300 ms, every 30 ms,
        // each repeat's release unmarked.
        QElapsedTimer held;
        held.start();
        SendKey(&form, QEvent::KeyPress, Qt::Key_Right, modifiers);
        QTest::qWait(300);
        while (held.elapsed() < 1300) {
            SendKey(&form, QEvent::KeyRelease, Qt::Key_Right, modifiers);
            SendKey(&form, QEvent::KeyPress, Qt::Key_Right, modifiers, true);
            QTest::qWait(30);
        }
        SendKey(&form, QEvent::KeyRelease, Qt::Key_Right, modifiers);
        QTRY_VERIFY(!form.Timer2->isActive());
        // At ten channels a second, 1.3 s of holding gives about 13 steps; the range 8 to 14
        // leaves room for the event loop's timing.
        const int steps = form.CursorChannel() - 2000;
        // About 13 steps; before, the stepping ended at the first repeat.
        QVERIFY2(steps >= 8 && steps <= 14, qPrintable(QString::number(steps)));
        QCOMPARE(form.Edit3->text(), QString::number(form.CursorChannel()));
        // With Shift the region runs from the first channel stepped onto, 2001, to wherever the
        // cursor stopped; without Shift there is no region.
        QCOMPARE(form.RoiHigh(), shift ? form.CursorChannel() : 0);
        QCOMPARE(form.RoiLow(), shift ? 2001 : 0);
    }

    // The arrow keys reach the window first and still move the text cursor of
    // the focused box.
    void arrowKeysPassThroughToTheFocusedBox()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        PumpEvents();
        QVERIFY(!form.ContestantCode().isEmpty());
        form.Edit8->setFocus();
        QVERIFY(form.Edit8->hasFocus());
        form.Edit8->setText(QStringLiteral("123"));
        // Setting the text leaves the text cursor at its end, position 3.
        QCOMPARE(form.Edit8->cursorPosition(), 3);
        QTest::keyPress(form.Edit8, Qt::Key_Left);
        // The same press both arms the channel stepping and moves the box's text cursor, to
        // position 2.
        QVERIFY(form.Timer2->isActive());
        QCOMPARE(form.Edit8->cursorPosition(), 2);
        QTest::keyRelease(form.Edit8, Qt::Key_Left);
        QTRY_VERIFY(!form.Timer2->isActive());
        // Releasing the key stops the stepping, and no message is shown.
        QVERIFY(m_recorder->Messages.isEmpty());
    }

    // A readout shows its whole value, the sign and the leading digits
    // first: the font shrinks where the text outgrows the box, and the box
    // keeps its size. The values are those hours of measuring can reach.
    void readoutsShowTheirWholeValue_data()
    {
        // These values are as long as the readouts can get, from a real time of 219600 to the
        // largest 64-bit gross; "short again" checks that a short text goes back to the box's own
        // font.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("real time") << "Edit11"
                                   << "    219600";
        QTest::newRow("live time") << "Edit12"
                                   << "-12345678.123";
        QTest::newRow("gross") << "Edit6"
                               << "9223372036854775807";
        QTest::newRow("net") << "Edit9"
                             << "-2169143747.000";
        QTest::newRow("centroid") << "Edit5"
                                  << "-4096000000.500";
        QTest::newRow("channel") << "Edit3"
                                 << "4096";
        QTest::newRow("count") << "Edit4"
                               << "2169143747";
        QTest::newRow("short again") << "Edit9"
                                     << "     0.000";
    }

    void readoutsShowTheirWholeValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *readout = form.findChild<QLineEdit *>(box);
        const QRect place = readout->geometry();
        const QFont own = readout->font();
        // Setting a long text first means that, for the short row, a font shrunk for the long text
        // has to be put back.
        readout->setText(QStringLiteral("-536006813.500"));
        readout->setText(text);
        ExpectWholeText(readout);
        QCOMPARE(readout->geometry(), place);
        // The font may shrink but never grows past the box's own.
        QVERIFY(readout->font().pixelSize() <= own.pixelSize());
        // A text that fits has the box's own font.
        if (QFontMetrics(own).horizontalAdvance(text) < place.width() - 20)
            QCOMPARE(readout->font(), own);
    }

    // The net count over the whole spectrum, the help's own task, as the
    // evaluation writes it.
    void negativeNetCountShowsItsSign()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Counts of 131000 at channels 0 and 4096 give a gross of 262000 and a flat background of
        // 131000 over 4097 channels, 536707000 in all, so the net is 262000 - 536707000 =
        // -536445000.
        SetCounts(form, 0, {131000});
        SetCounts(form, 4096, {131000});
        TypeRoi(form, 0, 4096);
        QCOMPARE(form.Edit9->text(), QStringLiteral("-536445000.000"));
        ExpectWholeText(form.Edit9);
    }

    // Every painting of the chart shows beside it, in the count axis box,
    // the maximum it paints with, while measuring and when Auto is ticked
    // again (a drawing made at once, painted before the drawing ends).
    void countAxisBoxShowsThePaintedMaximum()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList mismatches;
        int paintings = 0;
        // Only paintings made while the axis is automatic are checked, since a typed maximum need
        // not equal the shown text until the box is left.
        PaintWatch watch(Plot(form), [&] {
            if (!form.Chart1->AutomaticMaximum(Axis::Left))
                return;
            ++paintings;
            // The box shows whole numbers, so the painted maximum is rounded before it is
            // compared.
            const QString painted = QString::number(qRound(form.Chart1->Maximum(Axis::Left)));
            if (form.Edit0->text() != painted)
                mismatches << form.Edit0->text() + QStringLiteral(" beside ") + painted;
        });
        form.ComboBox1->setCurrentIndex(3); // gain 10
        form.RadioButton1->setChecked(true);
        form.Edit10->setText(QStringLiteral("3"));
        form.Edit10Exit();
        // Unticking and ticking Auto again at tick 15 makes a fresh automatic maximum during the
        // run, which must be shown in the box before it is painted.
        form.AtTick(15, [&form] {
            form.CheckBox0->click();
            form.CheckBox0->click();
        });
        form.BitBtn1Click();
        PumpEvents();
        // With no painting while automatic, the comparison below would pass on an empty list and
        // prove nothing.
        QVERIFY(paintings > 0);
        QCOMPARE(mismatches, QStringList());
    }

    void idleWindowDoesNotRedraw()
    {
        TestForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PumpEvents();
        QCOMPARE(form.windowTitle(), QStringLiteral("Pelmaran 2026     Versenyző kódja: 42"));
        SetCounts(form, 10, {2, 5, 10, 5, 4});
        TypeRoi(form, 10, 14);
        PumpEvents();
        QCOMPARE(BlueChannels(form), Range(10, 14));
        // The count is taken once the events from showing the window and setting up the region
        // have been handled.
        const int drawings = form.Chart1->DrawCount();
        QVERIFY(drawings > 0);
        // A drawing that asked for the next would draw once in every round.
        PumpEvents();
        QCOMPARE(form.Chart1->DrawCount(), drawings);
    }
};

// QTEST_MAIN supplies main, which makes the application object and runs each private slot in
// order, each data slot feeding the slot of the same name.
QTEST_MAIN(DisplayTest)
#include "DisplayTest.moc"
