// "abra:foablak": the program's main window after the help pages' measurement,
// its chart zoomed to the alpha peaks and a region of interest marked on the
// 4775 keV peak. The window renders itself; drawn here are only a title bar
// (the desktop's, not the program's) and the numbered markers that the usage
// page's paragraphs refer to.
#include "FigureKit.h"
#include "FigureWindow.h"
#include "Figures.h"

#include "HelicalPotmeter.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace helppages {
namespace {

constexpr int Width = 648;
// The desktop's frame and title bar around the window, in window pixels.
constexpr int FrameWidth = 4;
constexpr int TitleBarHeight = 26;
constexpr int TitlePixelSize = 15;
constexpr int TitleIndent = 10;
// What the contestant has set on the display after the measurement.
constexpr int ChannelAxisMinimum = 1150;
constexpr int ChannelAxisMaximum = 1400;
constexpr int CountAxisMaximum = 5000;
constexpr int RoiLow = 1356;
constexpr int RoiHigh = 1378;
constexpr int CursorChannel = 1199;
// Markers, in figure pixels.
constexpr double BadgeRadius = 8.5;
constexpr double BadgeGap = 2.0;       // between a marker and the control it marks
constexpr double GroupFrameLine = 1.0; // how far below a group's top its frame line runs

void Type(QLineEdit *box, int value)
{
    box->setText(QString::number(value));
}

// The display set as the usage page describes it, through the window's own
// entry handlers.
void SetDisplay(FigureWindow &window)
{
    Type(window.Edit1, ChannelAxisMinimum);
    window.EditExit(window.Edit1);
    Type(window.Edit2, ChannelAxisMaximum);
    window.EditExit(window.Edit2);
    Type(window.Edit0, CountAxisMaximum);
    window.Edit0Exit();
    Type(window.Edit7, RoiLow);
    window.Edit7Exit();
    Type(window.Edit8, RoiHigh);
    window.Edit8Exit();
    window.PlaceCursor(CursorChannel);
}

// Lets the chart finish the drawings the handlers asked for.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// The window's picture, in logical pixels windowSize at pixelRatio, framed.
QImage WithTitleBar(const QImage &window, QSize windowSize, int pixelRatio, const QString &title)
{
    const QSize size = windowSize + QSize(2 * FrameWidth, TitleBarHeight + 2 * FrameWidth);
    QImage framed(size * pixelRatio, QImage::Format_RGB32);
    framed.setDevicePixelRatio(pixelRatio);
    framed.fill(QColor(212, 214, 220));
    QPainter p(&framed);
    PreparePainter(p);
    const QRectF bar(FrameWidth, FrameWidth, windowSize.width(), TitleBarHeight);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(20, 60, 120));
    shade.setColorAt(1, QColor(90, 140, 200));
    p.fillRect(bar, shade);
    p.setFont(SansFont(TitlePixelSize, true));
    p.setPen(Qt::white);
    p.drawText(bar.adjusted(TitleIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.drawImage(QPoint(FrameWidth, FrameWidth + TitleBarHeight), window);
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return framed;
}

enum class Place
{
    Right,        // beside the control, on its right
    TopRight,     // beside the control, level with its top
    OnTopEdge,    // on a group's frame line, at its right-hand end
    InsideCorner, // in the control's top right-hand corner
};

struct Callout
{
    int Number;
    QRect Control; // in window pixels
    Place Where;
};

// From window pixels to figure pixels.
struct Mapping
{
    double Scale = 1.0;
    QPointF Origin; // the window's top left-hand corner in the framed picture

    QRectF operator()(const QRect &r) const
    {
        return QRectF((QPointF(r.topLeft()) + Origin) * Scale, QSizeF(r.size()) * Scale);
    }
};

QPointF BadgeCentre(const QRectF &control, Place where)
{
    const double reach = BadgeRadius + BadgeGap;
    switch (where) {
    case Place::Right:
        return {control.right() + reach, control.center().y()};
    case Place::TopRight:
        return {control.right() + reach, control.top() + reach};
    case Place::OnTopEdge:
        return {control.right() - reach, control.top() + GroupFrameLine};
    case Place::InsideCorner:
        break;
    }
    return {control.right() - reach, control.top() + reach};
}

QRect InWindow(const FigureWindow &window, const QWidget *control)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

QVector<Callout> Callouts(const FigureWindow &window)
{
    auto at = [&window](int number, const QWidget *control, Place where) {
        return Callout{number, InWindow(window, control), where};
    };
    QMenuBar *menu = window.menuBar();
    const QRect help = menu->actionGeometry(window.HelpMenuItem->menuAction())
                           .translated(menu->mapTo(&window, QPoint(0, 0)));
    return {
        at(1, window.GroupBox7, Place::InsideCorner),
        at(2, window.HelicalPotmeter1, Place::InsideCorner),
        at(3, window.Edit13, Place::Right),
        at(4, window.Edit10, Place::Right),
        at(5, window.Edit11, Place::Right),
        at(6, window.Button1, Place::Right),
        at(7, window.RadioGroup1, Place::TopRight),
        at(8, window.GroupBox1, Place::OnTopEdge),
        at(9, window.GroupBox5, Place::OnTopEdge),
        at(10, window.Shape1, Place::TopRight),
        at(11, window.GroupBox2, Place::OnTopEdge),
        at(12, window.GroupBox4, Place::OnTopEdge),
        at(13, window.GroupBox3, Place::OnTopEdge),
        {14, help, Place::Right},
    };
}

} // namespace

QImage DrawMainWindowFigure(int pixelRatio)
{
    FigureWindow window;
    window.show();
    window.FormActivate();
    window.MeasureShownRun();
    SetDisplay(window);
    Settle();

    // The chart keeps its plot in buffers at the screen's ratio, 1 here. The 2x
    // figure shows the window at barely more than one device pixel to a window
    // pixel (2 * Width to its width), so those buffers cost it next to nothing.
    const QImage framed = WithTitleBar(RenderWidget(window, pixelRatio), window.size(), pixelRatio,
                                       window.windowTitle());
    // The size in logical pixels is worked out once, so that the 2x figure is
    // exactly twice the 1x one.
    const QSizeF framedSize = framed.deviceIndependentSize();
    const double scale = Width / framedSize.width();
    const QSize size(Width, qRound(framedSize.height() * scale));
    QImage figure =
        framed.scaled(size * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    figure.setDevicePixelRatio(pixelRatio);
    const Mapping map{scale, QPointF(FrameWidth, FrameWidth + TitleBarHeight)};
    QPainter p(&figure);
    PreparePainter(p);
    for (const Callout &callout : Callouts(window))
        DrawBadge(p, BadgeCentre(map(callout.Control), callout.Where), callout.Number, BadgeRadius);
    return figure;
}

} // namespace helppages
