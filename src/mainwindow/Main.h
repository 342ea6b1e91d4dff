// TForm1, the main window: the whole instrument on one page.
//
// How the pieces meet: the window owns the program's one Measurement (the
// engine: model, generator and acquisition core). Its controls set the
// amplifier's gain and the discriminator; "Törlés / Start" and "Folytatás"
// start or continue the measurement and run AcquisitionLoop, which draws each
// 100 ms tick with the engine, copies Histogram into series 0 of the chart
// Chart1, and lets the window handle its pending events once per tick. The
// chart keeps its own copy of the counts: the cursor readout, the region of
// interest (the engine's EvaluateRoi) and the text export read the counts
// from the chart. Every message box goes through ShowMessage; the secondary
// windows, the context menu, the save dialog and the clock are virtual hooks,
// so tests can answer them and step the loop tick by tick.
#pragma once

#include "Measurement.h"
#include "SaveDialog.h"
#include "SpectrumChart.h"
#include "spektrm.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class THelicalPotmeter;
class TPasswordDlg;
class TAlfaListDlg;
class THelpDlg;
class TAboutBox;

namespace tervalo {
class UpDown;
}
class TForm1;

// Ties one channel axis limit to its controls and setter; each control
// carries the record's tag (1 the minimum, 2 the maximum). The count axis
// maximum (tag 0) has handlers of its own.
struct AxisBinding
{
    QLineEdit *Edit = nullptr;
    tervalo::UpDown *StepControl = nullptr;
    QCheckBox *AutoBox = nullptr;
    void (*Setter)(TForm1 &window, bool automatic, std::int16_t value) = nullptr;
};

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The secondary windows, created after this one; the window shows them.
    struct Dialogs
    {
        TPasswordDlg *PasswordDlg = nullptr;
        TAlfaListDlg *AlfaListDlg = nullptr;
        THelpDlg *HelpDlg = nullptr;
        TAboutBox *AboutBox = nullptr;
    };
    void SetDialogs(const Dialogs &dialogs);

    // The axis step of the channel limits, the least width of the channel
    // axis, the least count axis maximum and the cursor's channel at start.
    static constexpr int AxisStep = 50;
    static constexpr int SmallestChannelSpan = 100;
    static constexpr int LeastCountMaximum = 10;
    static constexpr int StartCursorChannel = 2000;
    static constexpr std::chrono::milliseconds TickLength{100};
    // The window frame's top-left corner where the screen has room for it.
    static constexpr QPoint OpeningPlace{333, 0};

    // Measurement state.
    const tervalo::Measurement &Measurement() const { return m_measurement; }
    const tervalo::Spectrum &Histogram() const { return m_measurement.Histogram(); }
    std::int64_t TotalCounts() const { return m_measurement.TotalCounts(); }
    std::int64_t TickCount() const { return m_measurement.TickCount(); }
    double PassFraction() const { return m_measurement.PassFraction(); }
    std::int32_t PresetTime() const { return m_presetTime; }
    bool Running() const { return m_running; }
    int RoiLow() const { return m_roiLow; }
    int RoiHigh() const { return m_roiHigh; }
    int CursorChannel() const { return m_cursorChannel; }
    QString ContestantCode() const { return m_contestantCode; }
    QString ProgramDir() const { return m_programDir; }
    // Where the contestant's files go: ProgramDir() + the code, or where
    // that cannot be written, Tervalo/<code> in the documents folder.
    QString ContestantDir() const { return m_contestantDir; }
    void SetProgramDir(const QString &directory) { m_programDir = directory; }
    const tervalo::SourceModel &Model() const { return m_measurement.Model(); }
    const tervalo::RandomGenerator &Random() const { return m_measurement.Random(); }
    tervalo::SpectrumChart::PlotRect PlotRect() const { return m_plotRect; }

    // Window handlers.
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    // Measurement controls.
    void BitBtn1Click();
    void Button1Click();
    void Edit10Exit();
    void ComboBox1Change();
    void HelicalPotmeter1Changed();
    void Edit13Exit();
    void HelicalPotmeter1Locked();
    void Kilps2Click();

    // The running measurement.
    void AcquisitionLoop();
    void RefreshDisplay();

    // Spectrum display and cursor.
    int PixelToChannel(int x) const;
    int ChannelToPixel(int channel) const;
    void PlaceCursor(int channel);
    static QString DigitsOnly(const QString &text);
    void SetYAxisMax();
    static void SetXAxisMin(TForm1 &window, bool automatic, std::int16_t value);
    static void SetXAxisMax(TForm1 &window, bool automatic, std::int16_t value);
    void Timer1Timer();
    void Chart1MouseDown(Qt::MouseButton button, bool shift, QPoint position);
    void FormKeyDown(int key, bool shift);
    void FormKeyUp();
    void Timer2Timer();
    // Ends the cursor's stepping: Timer2 off, no more ROI extension.
    void StopStepping();
    void CheckBox5Click();
    void CheckBox0Click();
    void Edit0Exit();
    void CheckBoxClick(QCheckBox *sender);
    void EditExit(QLineEdit *sender);
    bool UpDown1ChangingEx(tervalo::UpDown *sender, bool up);
    void Chart1AfterDraw();
    // Edit0 shows the count axis maximum the chart chose, while it chooses.
    void ShowCountAxisMaximum();

    // Region of interest.
    void EvaluateRoi();
    void ExtendRoiByClick(int channel);
    void ExtendRoiByStep(int channel);
    void Edit7Exit();
    void Edit8Exit();
    void Button4Click();

    // Export.
    void Mentskpknt1Click();
    void Mentsfjlknt1Click();

    // Menus.
    void AlfaEnergik1Click();
    void FeladatokClick();
    void Programhasznlata1Click();
    void Nvjegy1Click();

protected:
    // Seams that tests replace: the modal code dialog (returns true for OK
    // and sets the entered text), the other secondary windows, the context
    // menu, and the save dialog.
    virtual bool ExecCodeDialog(QString &enteredText);
    enum class HelpPage
    {
        Theory,
        Usage
    };
    virtual void ShowAlphaTable();
    virtual void ShowHelpPage(HelpPage page);
    virtual void ShowAboutBox();
    virtual void ShowPopupMenu(const QPoint &globalPosition);
    virtual bool ExecuteSaveDialog();

    // The loop's clock: waits until the tick that began at the last call
    // has lasted TickLength. Tests step the loop without waiting.
    virtual void AwaitTickEnd();

    // The client area as the window and its visible controls draw it;
    // virtual so tests can hand the compressor a picture it refuses.
    virtual QImage RenderClientArea() const;

    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateAmplifierPanel();
    void CreateParametersPanel();
    void CreateDisplayPanel();
    void CreateChart();
    void CreateAxisGroups();
    void CreateCursorGroup();
    void CreateRoiGroup();
    void CreateMenus();
    void SetTabOrder();
    // Labels as their boxes' buddies and a screen reader's names.
    void NameControls();
    void ConnectHandlers();
    void ResetSpectrumSeries();
    void SetControlsLocked(bool locked);
    void StartRunning();
    void RefreshTimes();
    tervalo::Source SelectedSource() const;
    void RejectEntry(QLineEdit *edit, const QString &text, const QString &caption);
    void Refocus(QLineEdit *edit);
    // Writes what the program shows in a box, only when it changes, and not
    // into a box whose text the user has started to change. A box whose whole
    // text was selected stays so, so the next key still replaces it.
    static void ShowText(QLineEdit *box, const QString &text);
    // Every entry box's whole-number reading.
    static std::optional<std::int32_t> ReadEntry(const QString &text);
    // Runs the box's exit handler; false when it refused the text.
    bool HandleEntryExit(QLineEdit *edit);
    // Reads a typed ROI bound; a refused text is reported and the bound kept.
    void AcceptRoiBound(QLineEdit *edit, int &bound, bool (*acceptable)(std::int64_t));
    // There is no region of interest while the bounds add up to 0.
    bool NoRoi() const;
    bool IsEntryBox(QObject *object) const;
    // Edit0, Edit1 and Edit2: the boxes that fix an axis limit when left.
    bool IsAxisBox(const QLineEdit *edit) const;
    // The entry boxes' Enter, focus loss and click rules; true when the
    // event has been dealt with.
    bool FilterEntryEvent(QLineEdit *edit, QEvent *event);
    bool IsContextMenuKey(QObject *watched, QEvent *event) const;
    static void SetEntryColour(QWidget *box, const QColor &colour);

    const AxisBinding &BindingOf(const QObject *control) const;

    // The engine: the program's one measurement. Values that FormCreate
    // sets are set there alone.
    tervalo::Measurement m_measurement;

    std::int32_t m_presetTime = 0;
    bool m_running = false;
    int m_roiLow = 0;
    int m_roiHigh = 0;
    int m_cursorChannel = 0;
    int m_cursorStep = 0;
    bool m_roiExtend = false;
    // A key was released while the cursor stepped; the stepping ends at the
    // next step unless an arrow key's press comes first.
    bool m_releasePending = false;
    bool m_firstActivation = true;
    tervalo::SpectrumChart::PlotRect m_plotRect;
    QString m_contestantCode;
    QString m_programDir;
    QString m_contestantDir;
    std::array<AxisBinding, 2> m_axisBindings; // tags 1 and 2
    std::chrono::steady_clock::time_point m_tickStart;
    bool m_loopActive = false;
    int m_pendingEntries = 0;
    bool m_quitting = false;
    bool m_handlingExit = false;
    bool m_entryRefused = false;
    // The mouse press that took the focus from a refused entry goes nowhere.
    bool m_dropPress = false;
    Dialogs m_dialogs;

public:
    tervalo::SaveDialog SaveDialog1;

    // Controls, named as their object names.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QFrame *Panel4 = nullptr;
    QLabel *Label17 = nullptr;
    QGroupBox *GroupBox9 = nullptr;
    QLabel *Label20 = nullptr;
    THelicalPotmeter *HelicalPotmeter1 = nullptr;
    QLineEdit *Edit13 = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QLabel *Label19 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit15 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label13 = nullptr;
    tervalo::SpectrumChart *Chart1 = nullptr;
    QFrame *Shape1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox0 = nullptr;
    QLineEdit *Edit0 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    tervalo::UpDown *UpDown1 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    tervalo::UpDown *UpDown2 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit9 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QPushButton *Button4 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QGroupBox *GroupBox8 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label18 = nullptr;
    QLineEdit *Edit11 = nullptr;
    QLineEdit *Edit12 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *Button1 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QAction *AlfaEnergik1 = nullptr;
    QAction *Kilps2 = nullptr;
    QMenu *HelpMenuItem = nullptr;
    QAction *Feladatok = nullptr;
    QAction *Programhasznlata1 = nullptr;
    QAction *Nvjegy1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Mentskpknt1 = nullptr;
    QAction *Mentsfjlknt1 = nullptr;
};
