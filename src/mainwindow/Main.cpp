// TForm1: start-up, the measurement controls, the acquisition loop and the
// entry boxes' focus rules. The construction lives in MainLayout.cpp, the
// chart, cursor and region of interest handlers in MainDisplay.cpp, the menus
// and dialogs in MainDialogs.cpp, the exports in MainExport.cpp.

#include "Main.h"

#include "ContestantDirectory.h"
#include "DialogLook.h"
#include "HelicalPotmeter.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PswdDlg.h"
#include "Readouts.h"
#include "ScreenPlacement.h"
#include "UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <thread>

using namespace tervalo;

void TForm1::SetEntryColour(QWidget *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

std::optional<std::int32_t> TForm1::ReadEntry(const QString &text)
{
    return ReadInteger(text.toStdString());
}

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    CreateControls();
    CreateMenus();
    ConnectHandlers();
    FormCreate();
    adjustSize();
    // At 333, 0 where the screen has room, else moved (not shrunk) so that
    // as much as can be is on the screen, the left and top edges first. Once
    // the window's size is final: a later change of size would give the
    // place to the client area again.
    MoveOnScreen(this, OpeningPlace);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::SetDialogs(const Dialogs &dialogs)
{
    m_dialogs = dialogs;
}

void TForm1::FormCreate()
{
    m_firstActivation = true;
    m_programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (QWidget *box : std::initializer_list<QWidget *>{ComboBox1, Edit0, Edit10, Edit7, Edit8})
        SetEntryColour(box, Palette::EntryColour);
    m_roiLow = 0;
    m_roiHigh = 0;
    m_roiExtend = false;
    // The tick length, the dead time, the pass fraction and the model for
    // the selected source ("Nincs") are the measurement's from its start.

    ResetSpectrumSeries();
    Chart1->ClearSeries(1);

    for (SpectrumChart::Axis axis : {SpectrumChart::Axis::Left, SpectrumChart::Axis::Bottom}) {
        Chart1->SetAutomaticMinimum(axis, false);
        Chart1->SetAutomaticMaximum(axis, false);
        Chart1->SetMinimum(axis, 0);
    }
    Chart1->SetTitle(QStringLiteral("Alfa energia spektrum"));
    Chart1->SetMaximum(SpectrumChart::Axis::Left, LeastCountMaximum);
    Chart1->SetMaximum(SpectrumChart::Axis::Bottom, LastChannel);

    UpDown1->SetMinimum(0);
    UpDown1->SetMaximum(LastChannel - SmallestChannelSpan);
    UpDown1->SetPosition(0);
    UpDown2->SetMinimum(SmallestChannelSpan);
    UpDown2->SetMaximum(LastChannel);
    UpDown2->SetPosition(LastChannel);

    Edit0->setProperty("tag", 0);
    CheckBox0->setProperty("tag", 0);
    for (QObject *control : std::initializer_list<QObject *>{Edit1, UpDown1, CheckBox1})
        control->setProperty("tag", 1);
    for (QObject *control : std::initializer_list<QObject *>{Edit2, UpDown2, CheckBox2})
        control->setProperty("tag", 2);

    m_cursorChannel = StartCursorChannel;
}

Source TForm1::SelectedSource() const
{
    if (RadioButton3->isChecked())
        return Source::Nincs;
    if (RadioButton1->isChecked())
        return Source::U238U234;
    return Source::Ismeretlen;
}

void TForm1::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;

    QString entered;
    if (!ExecCodeDialog(entered)) {
        // Ends the event loop without asking whether everything was saved.
        m_quitting = true;
        QCoreApplication::exit(0);
    }
    m_contestantCode = TrimControls(entered);
    m_contestantDir = ContestantDirectory(m_programDir, m_contestantCode, MakeDirectory::Yes);
    setWindowTitle(
        QStringLiteral("Pelmaran 2026     Versenyző kódja: ") +
        (IsJuryAccessCode(m_contestantCode) ? QStringLiteral("Zsűri") : m_contestantCode));
    activateWindow();
    setFocus();
    QCoreApplication::processEvents();

    ResetSpectrumSeries();
    if (Chart1->DrawCount() == 0)
        Chart1->RedrawNow();
    m_plotRect = Chart1->LastPlotRect();
    Shape1->setGeometry(Shape1->x(), m_plotRect.Top, Shape1->width(),
                        m_plotRect.Bottom - m_plotRect.Top);
    PlaceCursor(StartCursorChannel);
}

bool TForm1::FormCloseQuery()
{
    return ShowMessage(this, QStringLiteral("Minden információt elmentettél? (I/N)"),
                       QStringLiteral("*** MEGERŐSÍTÉS ***"),
                       MessageButtons::YesNo) == MessageAnswer::Yes;
}

void TForm1::FormClose()
{
    m_running = false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_quitting && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::Kilps2Click()
{
    close();
}

void TForm1::ResetSpectrumSeries()
{
    Chart1->ClearSeries(0);
    for (int channel = 0; channel < ChannelCount; ++channel)
        Chart1->AddPoint(0, channel, 0);
    Chart1->Redraw();
}

void TForm1::SetControlsLocked(bool locked)
{
    Panel4->setEnabled(!locked);
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->setEnabled(!locked);
    Edit10->setEnabled(!locked);
    const QColor &colour = locked ? Palette::LockedColour : Palette::EntryColour;
    SetEntryColour(Edit10, colour);
    // A locked knob keeps its box white.
    if (locked || !HelicalPotmeter1->Locked())
        SetEntryColour(Edit13, colour);
    SetEntryColour(Edit15, colour);
    SetEntryColour(ComboBox1, colour);
}

void TForm1::BitBtn1Click()
{
    ResetSpectrumSeries();
    m_measurement.Start(SelectedSource());
    // A box left with a text that is not a number keeps the last accepted time.
    if (const std::optional<std::int32_t> preset = ReadEntry(Edit10->text());
        preset && *preset >= 0)
        m_presetTime = *preset;
    Edit11->setText(QStringLiteral("0"));
    StartRunning();
}

void TForm1::Button1Click()
{
    if (m_running) {
        Edit11->setText(QString::fromStdString(RealTimeText(m_measurement.RealTimeSeconds())));
        m_running = false;
        SetControlsLocked(false);
        Timer1->stop();
        // The refresh timer, now off, would not show the last tick's counts.
        Timer1Timer();
        Button1->setText(QStringLiteral("Folytatás"));
        BitBtn1->setEnabled(true);
        return;
    }
    m_measurement.Continue(SelectedSource());
    StartRunning();
}

void TForm1::StartRunning()
{
    m_running = true;
    BitBtn1->setEnabled(false);
    Button1->setText(QStringLiteral("Stop"));
    SetControlsLocked(true);
    Timer1->start();
    AcquisitionLoop();
}

void TForm1::Edit10Exit()
{
    const std::optional<std::int32_t> value = ReadEntry(Edit10->text());
    if (!value || *value < 0) {
        RejectEntry(Edit10, QStringLiteral("Érvénytelen szám"), QStringLiteral("*** HIBA ***"));
        return;
    }
    m_presetTime = *value;
    Edit10->setText(QString::number(*value));
}

void TForm1::ComboBox1Change()
{
    const QString text = ComboBox1->currentText();
    const std::optional<std::int32_t> gain = ReadEntry(TrimControls(text));
    Edit15->setText(text);
    // Only the listed gains are offered; a typed text that is no number
    // leaves the amplifier as it is.
    if (gain && !m_measurement.SetGain(*gain))
        ShowApplicationError(this, QStringLiteral("Division by zero"));
}

void TForm1::HelicalPotmeter1Changed()
{
    ShowText(Edit13, QString::number(HelicalPotmeter1->Position()));
    m_measurement.SetDiscriminatorPosition(HelicalPotmeter1->Position());
}

void TForm1::Edit13Exit()
{
    const std::optional<std::int32_t> value = ReadEntry(Edit13->text());
    if (!value || *value < 0 || *value > 999) {
        RejectEntry(Edit13, QStringLiteral("Érvénytelen adat!"), QStringLiteral("***HIBA****"));
        return;
    }
    HelicalPotmeter1->SetPosition(*value);
    m_measurement.SetDiscriminatorPosition(HelicalPotmeter1->Position());
    Edit13->setText(QString::number(HelicalPotmeter1->Position()));
}

void TForm1::HelicalPotmeter1Locked()
{
    const bool enabled = !HelicalPotmeter1->Locked();
    if (!enabled) {
        // What was typed is taken if it can be; a locked box cannot be
        // retyped, so it shows the knob's position, never a refused text.
        if (Edit13->hasFocus())
            HandleEntryExit(Edit13);
        Edit13->setText(QString::number(HelicalPotmeter1->Position()));
    }
    Edit13->setEnabled(enabled);
    SetEntryColour(Edit13, enabled ? Palette::EntryColour : Palette::LockedColour);
}

void TForm1::RejectEntry(QLineEdit *edit, const QString &text, const QString &caption)
{
    ShowMessage(this, text, caption);
    Refocus(edit);
}

void TForm1::Refocus(QLineEdit *edit)
{
    m_entryRefused = true;
    edit->selectAll();
    edit->setFocus();
}

void TForm1::ShowText(QLineEdit *box, const QString &text)
{
    if (box->text() == text || (box->hasFocus() && box->isModified()))
        return;
    const bool wholeSelected = box->hasSelectedText() && box->selectedText() == box->text();
    box->setText(text);
    if (wholeSelected)
        box->selectAll();
}

void TForm1::AwaitTickEnd()
{
    // Sleep rather than poll: the machine stays idle between ticks.
    std::this_thread::sleep_until(m_tickStart + TickLength);
    m_tickStart = std::chrono::steady_clock::now();
}

void TForm1::AcquisitionLoop()
{
    // A start or continuation handled while an older loop waits in its event
    // pump: that loop takes the new run over, so only one loop ever draws.
    if (m_loopActive) {
        ++m_pendingEntries;
        return;
    }
    m_loopActive = true;
    m_tickStart = std::chrono::steady_clock::now();
    m_measurement.Enter();
    while (m_running) {
        m_measurement.DrawTick();
        AwaitTickEnd();
        m_measurement.EndTick();
        RefreshDisplay();
        QCoreApplication::processEvents();
        for (; m_pendingEntries > 0; --m_pendingEntries) {
            m_tickStart = std::chrono::steady_clock::now();
            m_measurement.Enter();
        }
    }
    m_pendingEntries = 0;
    m_loopActive = false;
}

void TForm1::RefreshDisplay()
{
    const Spectrum &histogram = m_measurement.Histogram();
    for (int channel = 0; channel < ChannelCount; ++channel)
        Chart1->SetY(0, channel, double(histogram[channel]));
    Chart1->Redraw();

    if (m_measurement.AtWholeSecond())
        RefreshTimes();
    if (m_measurement.PresetReached(m_presetTime)) {
        Button1Click();
        QCoreApplication::processEvents();
    }
}

void TForm1::RefreshTimes()
{
    ShowText(Edit11, QString::fromStdString(RealTimeText(m_measurement.RealTimeSeconds())));
    ShowText(Edit12, QString::fromStdString(LiveTimeText(m_measurement.LiveTime())));
    // Once a second the count axis follows the counts again, if Auto is
    // ticked and they have outgrown the least maximum.
    if (Chart1->MaxY(0) > LeastCountMaximum && CheckBox0->isChecked())
        Chart1->SetAutomaticMaximum(SpectrumChart::Axis::Left, true);
}

bool TForm1::event(QEvent *event)
{
    // Where no window manager activates a new window, its first showing
    // counts as the first activation.
    if (event->type() == QEvent::Show && m_firstActivation)
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        FormActivate();
        return handled;
    }
    return QMainWindow::event(event);
}

bool TForm1::IsEntryBox(QObject *object) const
{
    for (QLineEdit *edit : {Edit10, Edit13, Edit0, Edit1, Edit2, Edit7, Edit8}) {
        if (object == edit)
            return true;
    }
    return false;
}

bool TForm1::HandleEntryExit(QLineEdit *edit)
{
    // A message box raised by a handler takes the focus away from the box;
    // that is no exit of the user's.
    if (m_handlingExit)
        return true;
    m_handlingExit = true;
    m_entryRefused = false;
    if (edit == Edit10)
        Edit10Exit();
    else if (edit == Edit13)
        Edit13Exit();
    else if (edit == Edit7)
        Edit7Exit();
    else if (edit == Edit8)
        Edit8Exit();
    else if (edit == Edit0)
        Edit0Exit();
    else
        EditExit(edit);
    m_handlingExit = false;
    return !m_entryRefused;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The knob turns with the arrow keys; they do not move the cursor then.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this && watched != HelicalPotmeter1 &&
        (watched == QApplication::focusWidget() ||
         (!QApplication::focusWidget() && watched == this))) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (type == QEvent::KeyPress)
            FormKeyDown(key->key(), key->modifiers().testFlag(Qt::ShiftModifier));
        else if (!key->isAutoRepeat())
            FormKeyUp();
    }
    if (IsEntryBox(watched) && FilterEntryEvent(static_cast<QLineEdit *>(watched), event))
        return true;
    if (IsContextMenuKey(watched, event)) {
        auto *focus = static_cast<QWidget *>(watched);
        ShowPopupMenu(focus->mapToGlobal(focus->rect().center()));
        return true;
    }
    // The click that took the focus from a refused entry is dropped, so a
    // button it pressed is not left drawn down.
    if (type == QEvent::MouseButtonPress && m_dropPress) {
        m_dropPress = false;
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::IsContextMenuKey(QObject *watched, QEvent *event) const
{
    // The menu key and Shift+F10 open the exports wherever the focus is in
    // this window, also in a box whose own menu the mouse still reaches.
    if (!watched->isWidgetType() || watched != QApplication::focusWidget() ||
        static_cast<QWidget *>(watched)->window() != this)
        return false;
    if (event->type() == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

bool TForm1::IsAxisBox(const QLineEdit *edit) const
{
    return edit == Edit0 || edit == Edit1 || edit == Edit2;
}

bool TForm1::FilterEntryEvent(QLineEdit *edit, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        HandleEntryExit(edit);
        return true;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The box finishes losing the focus first (which clears its
        // selection), so that a refused text can be selected again.
        static_cast<QObject *>(edit)->event(event);
        // Passing through an axis box, nothing typed, leaves its Auto as it
        // is: a keyboard user on the way to the ROI must not freeze the axis.
        if (IsAxisBox(edit) && !edit->isModified())
            return true;
        if (!HandleEntryExit(edit) && reason == Qt::MouseFocusReason)
            m_dropPress = true;
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (edit == Edit1 || edit == Edit2)
            return false;
        // After the box's own handling of the release, which may move the
        // cursor.
        static_cast<QObject *>(edit)->event(event);
        edit->selectAll();
        return true;
    default:
        return false;
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    ShowPopupMenu(event->globalPos());
}

void TForm1::ShowPopupMenu(const QPoint &globalPosition)
{
    PopupMenu1->exec(globalPosition);
}
