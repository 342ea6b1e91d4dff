// TForm1's construction: the controls panel by panel at their fixed places,
// the menus, and the connections of the handlers. The initial values of the
// state are FormCreate's.

#include "Main.h"

#include "DialogLook.h"
#include "HandGuards.h"
#include "HelicalPotmeter.h"
#include "ScreenPlacement.h"
#include "UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace tervalo;

namespace {

// The client area the window's controls are laid out in.
constexpr int ClientWidth = 1237;
constexpr int ClientHeight = 601;

// Text, entry text and button captions alike, while the widget is enabled:
// a disabled one keeps the style's greyed text, so a locked control looks
// locked.
void SetAllTextColours(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

template <typename Widget>
Widget *Make(QWidget *parent, const char *name, int left, int top, int width = -1, int height = -1)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    if (width < 0) {
        widget->move(left, top);
        widget->adjustSize();
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QLabel *MakeLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = Make<QLabel>(parent, name, left, top);
    label->setText(caption);
    label->adjustSize();
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, int left, int top, int width, int height,
                    bool readOnly, const QFont &font = ArialFont(13, true))
{
    auto *edit = Make<QLineEdit>(parent, name, left, top, width, height);
    edit->setText(QStringLiteral("0"));
    edit->setReadOnly(readOnly);
    edit->setFont(font);
    SetAllTextColours(edit, Qt::black);
    return edit;
}

QGroupBox *MakeGroup(QWidget *parent, const char *name, int left, int top, int width, int height,
                     const QString &caption)
{
    auto *group = Make<QGroupBox>(parent, name, left, top, width, height);
    group->setTitle(caption);
    return group;
}

// A group box drawn as an etched frame line that shows on its panel's colour,
// the title sitting on the line. The inside keeps the box's own flat colour
// (the platform style would shade it, and the knob's square would show), and
// the controls keep their places inside the box. A style sheet on a box stops
// the panel's text colour from reaching the box's title, labels and check
// boxes, so they are given their caption colour here; the marks in the check
// boxes keep the dark text colour.
void EtchedFrame(QGroupBox *group, const QColor &fill, const QColor &line, int titleHeight,
                 const QColor &caption)
{
    group->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: %1; background-clip: margin;"
                       " border: 2px groove %2; border-radius: 3px; margin-top: %3px;"
                       " color: %4; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top "
                       "left; left: 6px; padding: 0px 2px; }")
            .arg(fill.name(), line.name())
            .arg(titleHeight / 2)
            .arg(caption.name()));
    for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(child) || qobject_cast<QCheckBox *>(child))
            SetTextColour(child, caption);
    }
}

// A box on the flat inside of an etched frame that paints all its pixels,
// the frame's colour first under its rounded corners. Rewritten at every
// tick, such a box then repaints alone: otherwise its transparent corners
// make Qt repaint the frame, with its style sheet, and the panel and page
// beneath it too. The style's polish takes back both a box's background
// filling and its opaque painting, so the painting is declared opaque again
// once the box is polished (it is before it shows, and before a change of
// style arrives) and the colour is painted here, at each painting.
class FrameFillUnder : public QObject
{
public:
    FrameFillUnder(QLineEdit *box, const QColor &fill) : QObject(box), m_fill(fill)
    {
        box->setAttribute(Qt::WA_OpaquePaintEvent);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::StyleChange:
            box->setAttribute(Qt::WA_OpaquePaintEvent);
            break;
        case QEvent::Paint: {
            QPainter painter(box);
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), m_fill);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QColor m_fill;
};

QFrame *MakePanel(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *panel = Make<QFrame>(parent, name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetBackground(panel, Palette::Teal);
    // Captions white; the marks of check boxes and radio buttons keep the
    // dark text colour so they show on their white squares and circles.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);
    panel->setFont(ArialFont(13, true));
    return panel;
}

} // namespace

void TForm1::paintEvent(QPaintEvent *event)
{
    // Beyond the client area of a maximised or enlarged window, the window's
    // own colour; the menus and dialogs keep the platform's.
    QPainter(this).fillRect(event->rect(), Palette::MoneyGreen);
    QMainWindow::paintEvent(event);
}

void TForm1::CreateControls()
{
    setWindowTitle(QStringLiteral("Tervalo"));
    setFont(DialogFont());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    SetBackground(client, Palette::MoneyGreen);
    setCentralWidget(client);

    PageControl1 = Make<QTabWidget>(client, "PageControl1", 10, 24, 1215, 569);
    PageControl1->setTabPosition(QTabWidget::South);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    SetBackground(TabSheet2, Palette::MoneyGreen);
    PageControl1->addTab(TabSheet2, QStringLiteral("Tervalo"));

    CreateAmplifierPanel();
    CreateParametersPanel();
    CreateDisplayPanel();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);

    m_axisBindings = {AxisBinding{Edit1, UpDown1, CheckBox1, &TForm1::SetXAxisMin},
                      AxisBinding{Edit2, UpDown2, CheckBox2, &TForm1::SetXAxisMax}};

    for (QGroupBox *group :
         {GroupBox1, GroupBox5, GroupBox2, GroupBox4, GroupBox3, GroupBox6, GroupBox8, RadioGroup1})
        EtchedFrame(group, Palette::Teal, QColor(150, 200, 200), 14, Qt::white);
    EtchedFrame(GroupBox7, Palette::MoneyGreen, QColor(160, 190, 160), 0, Qt::black);
    EtchedFrame(GroupBox9, Palette::MoneyGreen, QColor(160, 190, 160), 18, Qt::black);
    // The readouts a measurement rewrites, each alone on its frame's inside.
    for (QLineEdit *readout : {Edit0, Edit3, Edit4, Edit5, Edit6, Edit9, Edit11, Edit12})
        new FrameFillUnder(readout, Palette::Teal);
    // A readout never hides a value's sign or leading digits.
    for (QLineEdit *readout : {Edit3, Edit4, Edit5, Edit6, Edit9, Edit11, Edit12})
        ShrinkFontToFit(readout);
    SetTabOrder();
    NameControls();
}

void TForm1::SetTabOrder()
{
    // The panels left to right, each top to bottom. The gain box's own text
    // field lies under Edit15, which only shows it.
    Edit15->setFocusPolicy(Qt::NoFocus);
    // The one tab page needs no stop of its own.
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The chart takes the focus only from the keyboard, for a screen reader
    // to tell where the cursor stands; clicks place the cursor as before.
    Chart1->setFocusPolicy(Qt::TabFocus);
    const QList<QWidget *> order = {ComboBox1,    HelicalPotmeter1,
                                    Edit13, // amplifier
                                    Edit10,       Edit11,
                                    Edit12,       BitBtn1,
                                    Button1, // measurement
                                    RadioButton3, RadioButton1,
                                    RadioButton2, //
                                    CheckBox5,    CheckBox0,
                                    Edit0,        Edit7,
                                    Edit8, // display
                                    Edit6,        Edit9,
                                    Edit5,        Button4,
                                    Chart1, //
                                    CheckBox1,    Edit1,
                                    Edit3,        Edit4,
                                    Edit2,        CheckBox2};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::NameControls()
{
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {Label19, ComboBox1}, {Label20, Edit13}, {Label9, Edit10}, {Label10, Edit11},
        {Label18, Edit12},    {Label3, Edit7},   {Label4, Edit8},  {Label5, Edit6},
        {Label7, Edit9},      {Label6, Edit5},   {Label1, Edit3},  {Label2, Edit4}};
    for (const auto &[label, box] : buddies)
        label->setBuddy(box);
    const std::pair<QWidget *, const char *> names[] = {
        {ComboBox1, "Erősítés"},
        {Edit15, "Erősítés kijelzője"},
        {Edit13, "Vágási szint"},
        {Edit10, "Mérési idő (s)"},
        {Edit11, "Valós idő (s)"},
        {Edit12, "Élő idő (s)"},
        {CheckBox5, "Logaritmikus beütésszám tengely"},
        {CheckBox0, "Beütésszám tengely automatikus maximuma"},
        {Edit0, "Beütésszám tengely maximuma"},
        {Edit7, "ROI alsó határ"},
        {Edit8, "ROI felső határ"},
        {Edit6, "Bruttó"},
        {Edit9, "Nettó"},
        {Edit5, "Átlag (csatorna)"},
        {Chart1, "Alfa energia spektrum"},
        {CheckBox1, "Csatornatengely automatikus minimuma"},
        {Edit1, "Csatornatengely minimuma"},
        {Edit3, "Kurzor csatornája (X)"},
        {Edit4, "Kurzor beütésszáma (Y)"},
        {Edit2, "Csatornatengely maximuma"},
        {CheckBox2, "Csatornatengely automatikus maximuma"}};
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(QString::fromUtf8(name));
    // The gain box's own text field, under Edit15, takes typed gains.
    ComboBox1->lineEdit()->setAccessibleName(QStringLiteral("Erősítés beírása"));
    UpDown1->SetAccessibleNames(QStringLiteral("Csatornatengely minimuma: növelés"),
                                QStringLiteral("Csatornatengely minimuma: csökkentés"));
    UpDown2->SetAccessibleNames(QStringLiteral("Csatornatengely maximuma: növelés"),
                                QStringLiteral("Csatornatengely maximuma: csökkentés"));
}

void TForm1::CreateAmplifierPanel()
{
    Panel4 = MakePanel(TabSheet2, "Panel4", 8, 6, 273, 535);
    Label17 = MakeLabel(Panel4, "Label17", 91, 18, QStringLiteral("ERŐSÍTŐ"));
    Label17->setFont(ArialNarrowFont(19, true));
    Label17->adjustSize();

    GroupBox9 = MakeGroup(Panel4, "GroupBox9", 16, 169, 241, 288, QStringLiteral("Diszkriminátor"));
    SetBackground(GroupBox9, Palette::MoneyGreen);
    SetAllTextColours(GroupBox9, Qt::black);
    GroupBox9->setFont(ArialFont(16, true));
    Label20 = MakeLabel(GroupBox9, "Label20", 16, 256, QStringLiteral("Vágási szint"));
    HelicalPotmeter1 = new THelicalPotmeter(GroupBox9);
    HelicalPotmeter1->setObjectName(QStringLiteral("HelicalPotmeter1"));
    HelicalPotmeter1->setGeometry(14, 38, 220, 220);
    HelicalPotmeter1->SetBackground(Palette::MoneyGreen);
    HelicalPotmeter1->SetLocked(true);
    Edit13 = MakeEdit(GroupBox9, "Edit13", 122, 252, 98, 27, false, ArialFont(16, true));
    Edit13->setEnabled(false);
    SetEntryColour(Edit13, palette().color(QPalette::Base));

    GroupBox7 = MakeGroup(Panel4, "GroupBox7", 17, 55, 242, 105, QString());
    SetBackground(GroupBox7, Palette::MoneyGreen);
    SetAllTextColours(GroupBox7, Qt::black);
    GroupBox7->setFont(ArialFont(13, true));
    Label19 = MakeLabel(GroupBox7, "Label19", 25, 46, QStringLiteral("Erősítés: "));
    Label19->setFont(ArialFont(16, true));
    Label19->adjustSize();
    ComboBox1 = Make<QComboBox>(GroupBox7, "ComboBox1", 152, 38, 73, 32);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setFont(ArialFont(21, true));
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                         QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")});
    ComboBox1->setCurrentIndex(0);
    // A wheel rolled over the panel must not change the gain unseen.
    IgnoreWheelWithoutFocus(ComboBox1);
    // Edit15 covers the combo's text field so that only its drop-down button
    // shows beside it.
    Edit15 = MakeEdit(GroupBox7, "Edit15", 152, 39, 52, 30, true, ArialFont(19, true));
    Edit15->setText(QStringLiteral("1"));
    SetEntryColour(Edit15, Palette::EntryColour);
    Edit15->raise();
}

void TForm1::CreateParametersPanel()
{
    Panel2 = MakePanel(TabSheet2, "Panel2", 288, 8, 137, 531);
    Label14 = MakeLabel(Panel2, "Label14", 43, 13, QStringLiteral("MÉRÉSI"));
    Label15 = MakeLabel(Panel2, "Label15", 10, 36, QStringLiteral("PARAMÉTEREK"));
    for (QLabel *label : {Label14, Label15}) {
        label->setFont(ArialNarrowFont(19, true));
        label->adjustSize();
    }
    GroupBox6 = MakeGroup(Panel2, "GroupBox6", 13, 60, 105, 93, QStringLiteral("Időzítés"));
    Label9 = MakeLabel(GroupBox6, "Label9", 9, 32, QStringLiteral("Mérési idő (s): "));
    Edit10 = MakeEdit(GroupBox6, "Edit10", 9, 49, 86, 24, false);

    GroupBox8 = MakeGroup(Panel2, "GroupBox8", 14, 167, 106, 216, QStringLiteral("Start / Stop"));
    Label10 = MakeLabel(GroupBox8, "Label10", 13, 24, QStringLiteral("Valós idő (s) "));
    Label18 = MakeLabel(GroupBox8, "Label18", 20, 77, QStringLiteral("Élő idő (s)"));
    Edit11 = MakeEdit(GroupBox8, "Edit11", 12, 41, 86, 24, true);
    Edit12 = MakeEdit(GroupBox8, "Edit12", 10, 99, 86, 24, true);
    BitBtn1 = Make<QPushButton>(GroupBox8, "BitBtn1", 16, 138, 75, 25);
    BitBtn1->setText(QStringLiteral("Törlés / Start"));
    Button1 = Make<QPushButton>(GroupBox8, "Button1", 16, 178, 75, 25);
    Button1->setText(QStringLiteral("Stop"));
    // A double click stops once: its second click would continue at once.
    IgnoreDoubleClicks(Button1);
    for (QPushButton *button : {BitBtn1, Button1}) {
        button->setFont(ArialNarrowFont(13, true));
        SetAllTextColours(button, Qt::black);
    }

    RadioGroup1 =
        MakeGroup(Panel2, "RadioGroup1", 15, 389, 105, 100, QStringLiteral("Sugárforrás"));
    RadioButton3 = Make<QRadioButton>(Panel2, "RadioButton3", 21, 416);
    RadioButton1 = Make<QRadioButton>(Panel2, "RadioButton1", 22, 440);
    RadioButton2 = Make<QRadioButton>(Panel2, "RadioButton2", 23, 464);
    RadioButton3->setText(QStringLiteral("Nincs"));
    RadioButton1->setText(QStringLiteral("U238 / U234"));
    RadioButton2->setText(QStringLiteral("Ismeretlen"));
    for (QRadioButton *radio : {RadioButton3, RadioButton1, RadioButton2}) {
        radio->adjustSize();
        radio->raise();
    }
    RadioButton3->setChecked(true);
}

void TForm1::CreateDisplayPanel()
{
    Panel1 = MakePanel(TabSheet2, "Panel1", 432, 2, 759, 535);
    Label13 = MakeLabel(Panel1, "Label13", 15, 18, QStringLiteral("ÁBRÁZOLÁS"));
    Label13->setFont(ArialNarrowFont(19, true));
    Label13->adjustSize();
    CreateChart();
    CreateAxisGroups();
    CreateCursorGroup();
    CreateRoiGroup();
}

void TForm1::CreateChart()
{
    Chart1 = new SpectrumChart(Panel1);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(121, 17, 617, 450);
    Chart1->setAutoFillBackground(true);
    Chart1->setPalette(QApplication::palette());
    Chart1->setContextMenuPolicy(Qt::PreventContextMenu);
    Chart1->SetSeriesColour(0, Palette::SpectrumRed);
    Chart1->SetSeriesColour(1, Palette::BackgroundLine);
    Chart1->SetSeriesPenWidth(1, 2);
    Chart1->SetStyle(1, SpectrumChart::SeriesStyle::Line);
    Chart1->SetAxisTitle(SpectrumChart::Axis::Left, QStringLiteral("Beütésszám"));
    Chart1->SetAxisTitle(SpectrumChart::Axis::Bottom, QStringLiteral("Csatornaszám"));
    Shape1 = Make<QFrame>(Chart1, "Shape1", 136, 37, 2, 350);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    SetBackground(Shape1, Palette::CursorFill);
    SetAllTextColours(Shape1, Palette::CursorOutline);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->raise();
}

void TForm1::CreateAxisGroups()
{
    GroupBox1 = MakeGroup(Panel1, "GroupBox1", 8, 47, 105, 97, QStringLiteral("Tengely"));
    CheckBox5 = Make<QCheckBox>(GroupBox1, "CheckBox5", 11, 21);
    CheckBox5->setText(QStringLiteral("Log"));
    CheckBox5->setFont(ArialNarrowFont(13, true));
    CheckBox5->adjustSize();
    CheckBox0 = Make<QCheckBox>(GroupBox1, "CheckBox0", 12, 42);
    CheckBox0->setText(QStringLiteral("Auto"));
    CheckBox0->setChecked(true);
    CheckBox0->adjustSize();
    Edit0 = MakeEdit(GroupBox1, "Edit0", 10, 63, 87, 24, false);

    GroupBox2 = MakeGroup(Panel1, "GroupBox2", 123, 468, 171, 52, QStringLiteral("Minimum"));
    CheckBox1 = Make<QCheckBox>(GroupBox2, "CheckBox1", 18, 20);
    CheckBox1->setText(QStringLiteral("Auto"));
    CheckBox1->setChecked(true);
    CheckBox1->adjustSize();
    Edit1 = MakeEdit(GroupBox2, "Edit1", 74, 16, 71, 24, true);
    UpDown1 = Make<UpDown>(GroupBox2, "UpDown1", 145, 16, 17, 24);
    UpDown1->SetIncrement(AxisStep);
    UpDown1->SetAssociate(Edit1);

    GroupBox3 = MakeGroup(Panel1, "GroupBox3", 582, 468, 161, 52, QStringLiteral("Maximum"));
    CheckBox2 = Make<QCheckBox>(GroupBox3, "CheckBox2", 104, 21);
    CheckBox2->setText(QStringLiteral("Auto"));
    CheckBox2->setLayoutDirection(Qt::RightToLeft); // the text on the left
    CheckBox2->setChecked(true);
    CheckBox2->adjustSize();
    Edit2 = MakeEdit(GroupBox3, "Edit2", 10, 18, 71, 24, true);
    Edit2->setText(QStringLiteral("4096"));
    UpDown2 = Make<UpDown>(GroupBox3, "UpDown2", 81, 18, 17, 24);
    UpDown2->SetIncrement(AxisStep);
    UpDown2->SetAssociate(Edit2);
}

void TForm1::CreateCursorGroup()
{
    GroupBox4 = MakeGroup(Panel1, "GroupBox4", 323, 468, 230, 53, QStringLiteral("Kurzor"));
    Label1 = MakeLabel(GroupBox4, "Label1", 15, 20, QStringLiteral("X ="));
    Label2 = MakeLabel(GroupBox4, "Label2", 124, 20, QStringLiteral("Y ="));
    Edit3 = MakeEdit(GroupBox4, "Edit3", 44, 16, 71, 24, true);
    Edit4 = MakeEdit(GroupBox4, "Edit4", 148, 16, 71, 24, true);
}

void TForm1::CreateRoiGroup()
{
    GroupBox5 = MakeGroup(Panel1, "GroupBox5", 9, 147, 105, 246, QStringLiteral("ROI"));
    Label3 = MakeLabel(GroupBox5, "Label3", 61, 16, QStringLiteral("-tól: "));
    Label4 = MakeLabel(GroupBox5, "Label4", 63, 49, QStringLiteral("-ig:"));
    Label5 = MakeLabel(GroupBox5, "Label5", 6, 71, QStringLiteral("Bruttó: "));
    Label7 = MakeLabel(GroupBox5, "Label7", 9, 114, QStringLiteral("Nettó: "));
    Label6 = MakeLabel(GroupBox5, "Label6", 9, 159, QStringLiteral("Átlag (csatorna)"));
    Label6->setFont(ArialNarrowFont(13, true));
    Label6->adjustSize();
    Edit7 = MakeEdit(GroupBox5, "Edit7", 7, 14, 49, 24, false);
    Edit8 = MakeEdit(GroupBox5, "Edit8", 8, 44, 49, 24, false);
    Edit6 = MakeEdit(GroupBox5, "Edit6", 6, 87, 94, 24, true);
    Edit9 = MakeEdit(GroupBox5, "Edit9", 6, 130, 94, 24, true);
    Edit5 = MakeEdit(GroupBox5, "Edit5", 6, 179, 94, 24, true);
    Button4 = Make<QPushButton>(GroupBox5, "Button4", 8, 211, 89, 25);
    Button4->setText(QStringLiteral("ROI törlése"));
    Button4->setFont(ArialNarrowFont(13, true));
    // Push buttons keep the platform's button text colour, so their captions
    // stay readable on the button face.
    SetAllTextColours(Button4, Qt::black);
}

void TForm1::CreateMenus()
{
    const auto named = [](QAction *action, const char *name) {
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The "&" marks each item's Alt letter; the captions read as before.
    AlfaEnergik1 = named(bar->addAction(QStringLiteral("&Alfa-energiák")), "AlfaEnergik1");
    Kilps2 = named(bar->addAction(QStringLiteral("&Vége")), "Kilps2");
    HelpMenuItem = bar->addMenu(QStringLiteral("&Súgó"));
    HelpMenuItem->setObjectName(QStringLiteral("HelpMenuItem"));
    Feladatok = named(HelpMenuItem->addAction(QStringLiteral("&Feladatok")), "Feladatok");
    Programhasznlata1 =
        named(HelpMenuItem->addAction(QStringLiteral("&Program használata")), "Programhasznlata1");
    Programhasznlata1->setShortcut(QKeySequence::HelpContents);
    Programhasznlata1->setShortcutContext(Qt::ApplicationShortcut);
    Nvjegy1 = named(HelpMenuItem->addAction(QStringLiteral("&Névjegy")), "Nvjegy1");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Mentskpknt1 = named(PopupMenu1->addAction(QStringLiteral("Mentés képként")), "Mentskpknt1");
    Mentsfjlknt1 = named(PopupMenu1->addAction(QStringLiteral("Mentés fájlként")), "Mentsfjlknt1");
}

void TForm1::ConnectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm1::ComboBox1Change);
    connect(HelicalPotmeter1, &THelicalPotmeter::OnChanged, this, &TForm1::HelicalPotmeter1Changed);
    connect(HelicalPotmeter1, &THelicalPotmeter::OnLocked, this, &TForm1::HelicalPotmeter1Locked);
    connect(Kilps2, &QAction::triggered, this, &TForm1::Kilps2Click);
    connect(AlfaEnergik1, &QAction::triggered, this, &TForm1::AlfaEnergik1Click);
    connect(Feladatok, &QAction::triggered, this, &TForm1::FeladatokClick);
    connect(Programhasznlata1, &QAction::triggered, this, &TForm1::Programhasznlata1Click);
    connect(Nvjegy1, &QAction::triggered, this, &TForm1::Nvjegy1Click);
    connect(Mentskpknt1, &QAction::triggered, this, &TForm1::Mentskpknt1Click);
    connect(Mentsfjlknt1, &QAction::triggered, this, &TForm1::Mentsfjlknt1Click);

    // A painting can reach the screen before the drawing's end (an expose
    // of the window, a drawing made at once): the count axis box takes the
    // maximum as soon as it is chosen, so no painting shows it behind.
    connect(Chart1, &SpectrumChart::LimitsChosen, this, &TForm1::ShowCountAxisMaximum);
    connect(Chart1, &SpectrumChart::AfterDraw, this, &TForm1::Chart1AfterDraw);
    connect(Chart1, &SpectrumChart::MousePressed, this, &TForm1::Chart1MouseDown);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(CheckBox5, &QCheckBox::clicked, this, &TForm1::CheckBox5Click);
    connect(CheckBox0, &QCheckBox::clicked, this, &TForm1::CheckBox0Click);
    for (QCheckBox *box : {CheckBox1, CheckBox2})
        connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxClick(box); });
    for (UpDown *step : {UpDown1, UpDown2})
        connect(step, &UpDown::StepRequested, this,
                [this, step](bool up) { UpDown1ChangingEx(step, up); });
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);

    // The window sees every key before the focused control, and the entry
    // boxes' events too. Only this one filter: a second one on the boxes
    // would run every exit handler twice.
    qApp->installEventFilter(this);
}
