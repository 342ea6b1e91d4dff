// TForm1, the main window: the whole instrument on one page.
//
// How the pieces meet: the window owns the program's one source model, random
// generator and acquisition core (the engine). Its controls write the
// amplifier values into the model; "Törlés / Start" and "Folytatás" rebuild the
// model and run AcquisitionLoop, which draws each 100 ms tick with the engine,
// copies Histogram into series 0 of the chart Chart1, and lets the window
// handle its pending events once per tick. The chart keeps its own copy of the
// counts: the cursor readout, the region of interest and the text export read
// the counts from the chart. Every message box goes through ShowMessage, and
// the code dialog, the context menu and the save dialog through virtual hooks,
// so tests can answer them.
#pragma once

#include "Acquisition.h"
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

// Ties one adjustable axis limit to its controls and setter; each control
// carries the record's index as its tag.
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

    // Measurement state.
    const tervalo::Spectrum &Histogram() const { return m_acquisition.Histogram; }
    std::int64_t TotalCounts() const { return m_acquisition.TotalCounts; }
    std::int64_t TickCount() const { return m_acquisition.TickCount; }
    double PassFraction() const { return m_acquisition.PassFraction; }
    std::int32_t PresetTime() const { return m_presetTime; }
    bool Running() const { return m_running; }
    int RoiLow() const { return m_roiLow; }
    int RoiHigh() const { return m_roiHigh; }
    int CursorChannel() const { return m_cursorChannel; }
    QString ContestantCode() const { return m_contestantCode; }
    QString ProgramDir() const { return m_programDir; }
    void SetProgramDir(const QString &directory) { m_programDir = directory; }
    const tervalo::SourceModel &Model() const { return m_model; }
    const tervalo::RandomGenerator &Random() const { return m_random; }
    tervalo::SpectrumChart::PlotRect PlotRect() const { return m_plotRect; }

    // The length of one acquisition tick; tests shorten it.
    void SetTickLength(std::chrono::milliseconds length) { m_tickLength = length; }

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
    static void SetYAxisMax(TForm1 &window, bool automatic, std::int16_t value);
    static void SetXAxisMin(TForm1 &window, bool automatic, std::int16_t value);
    static void SetXAxisMax(TForm1 &window, bool automatic, std::int16_t value);
    void Timer1Timer();
    void Chart1MouseDown(Qt::MouseButton button, bool shift, QPoint position);
    void FormKeyDown(int key, bool shift);
    void FormKeyUp();
    void Timer2Timer();
    void CheckBox5Click();
    void CheckBoxClick(QCheckBox *sender);
    void EditExit(QLineEdit *sender);
    bool UpDown1ChangingEx(tervalo::UpDown *sender, bool up);
    void Chart1AfterDraw();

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
    // and sets the entered text), the context menu, and the save dialog.
    virtual bool ExecCodeDialog(QString &enteredText);
    virtual void ShowPopupMenu(const QPoint &globalPosition);
    virtual bool ExecuteSaveDialog();

    // The client area as the window and its visible controls draw it;
    // virtual so tests can hand the compressor a picture it refuses.
    virtual QImage RenderClientArea() const;

    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ConnectHandlers();
    void ResetSpectrumSeries();
    void SetControlsLocked(bool locked);
    void EnterAcquisition();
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
    void AcceptRoiBound(QLineEdit *edit, int &bound, bool (*acceptable)(std::int32_t));
    // There is no region of interest while the bounds add up to 0.
    bool NoRoi() const;
    bool IsEntryBox(QObject *object) const;

    // The engine: the program's one model, generator and acquisition core.
    tervalo::SourceModel m_model;
    tervalo::RandomGenerator m_random;
    tervalo::Acquisition m_acquisition{m_model, m_random};

    std::int32_t m_presetTime = 0;
    bool m_running = false;
    int m_roiLow = 0;
    int m_roiHigh = 0;
    int m_cursorChannel = 2000;
    int m_cursorStep = 0;
    bool m_roiExtend = false;
    bool m_firstActivation = true;
    tervalo::SpectrumChart::PlotRect m_plotRect;
    QString m_contestantCode;
    QString m_programDir;
    std::array<AxisBinding, 3> m_axisBindings;
    std::chrono::milliseconds m_tickLength{100};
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
