#include "ScreenPlacement.h"

#include <QtTest>

namespace {

// The frames the windows have under a window manager that draws a title bar
// of 30 and a border of 4 pixels: the main window (client area 1237 x 601 and
// a menu bar of 22), the help viewer (761 x 886) and the alpha table
// (601 x 781).
const QSize MainWindow(1245, 657);
const QSize HelpViewer(769, 920);
const QSize AlphaTable(609, 815);

// A screen of the given physical size at a display scale, with a panel of 27
// logical pixels at the top; at 150 % the logical size is the physical one
// divided by 1.5.
QRect Available(int width, int height, int percent)
{
    return QRect(0, 27, width * 100 / percent, height * 100 / percent - 27);
}

} // namespace

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsWindowsOnTheAvailableArea_data();
    void keepsWindowsOnTheAvailableArea();
};

void ScreenPlacementTest::keepsWindowsOnTheAvailableArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<QRect>("fitted");

    struct Screen
    {
        const char *name;
        QRect available;
    };
    const Screen screens[] = {
        {"1366 x 768, 100 %", Available(1366, 768, 100)},
        {"1280 x 1024, 100 %", Available(1280, 1024, 100)},
        {"1920 x 1080, 100 %", Available(1920, 1080, 100)},
        {"1366 x 768, 150 %", Available(1366, 768, 150)},
        {"1280 x 1024, 150 %", Available(1280, 1024, 150)},
        {"1920 x 1080, 150 %", Available(1920, 1080, 150)},
    };
    // Per screen: the main window wanted at (333, 0), then the help viewer
    // and the alpha table centred; each placed (moved only) and fitted
    // (shrunk as well).
    const QRect expected[6][3][2] = {
        {{{121, 27, 1245, 657}, {121, 27, 1245, 657}},
         {{298, 27, 769, 920}, {298, 27, 769, 741}},
         {{378, 27, 609, 815}, {378, 27, 609, 741}}},
        {{{35, 27, 1245, 657}, {35, 27, 1245, 657}},
         {{255, 65, 769, 920}, {255, 65, 769, 920}},
         {{335, 118, 609, 815}, {335, 118, 609, 815}}},
        {{{333, 27, 1245, 657}, {333, 27, 1245, 657}},
         {{575, 93, 769, 920}, {575, 93, 769, 920}},
         {{655, 146, 609, 815}, {655, 146, 609, 815}}},
        {{{0, 27, 1245, 657}, {0, 27, 910, 485}},
         {{70, 27, 769, 920}, {70, 27, 769, 485}},
         {{150, 27, 609, 815}, {150, 27, 609, 485}}},
        {{{0, 27, 1245, 657}, {0, 27, 853, 655}},
         {{42, 27, 769, 920}, {42, 27, 769, 655}},
         {{122, 27, 609, 815}, {122, 27, 609, 655}}},
        {{{35, 27, 1245, 657}, {35, 27, 1245, 657}},
         {{255, 27, 769, 920}, {255, 27, 769, 693}},
         {{335, 27, 609, 815}, {335, 27, 609, 693}}},
    };
    for (int s = 0; s < 6; ++s) {
        const QRect area = screens[s].available;
        const QRect wanted[3] = {QRect(QPoint(333, 0), MainWindow),
                                 tervalo::CentredOnScreen(HelpViewer, area),
                                 tervalo::CentredOnScreen(AlphaTable, area)};
        const char *windows[3] = {"main window", "help viewer", "alpha table"};
        for (int w = 0; w < 3; ++w)
            QTest::addRow("%s, %s", screens[s].name, windows[w])
                << area << wanted[w] << expected[s][w][0] << expected[s][w][1];
    }
    QTest::newRow("a screen left of the primary, main window")
        << QRect(-1366, 0, 1366, 768) << QRect(QPoint(333, 0), MainWindow)
        << QRect(-1245, 0, 1245, 657) << QRect(-1245, 0, 1245, 657);
    QTest::newRow("already inside, kept where the user left it")
        << QRect(0, 27, 1366, 741) << QRect(500, 100, 609, 600) << QRect(500, 100, 609, 600)
        << QRect(500, 100, 609, 600);
}

// Placing moves and keeps the size, the left and top edges winning when the
// window is larger than the area; fitting also shrinks it to the area.
void ScreenPlacementTest::keepsWindowsOnTheAvailableArea()
{
    QFETCH(QRect, available);
    QFETCH(QRect, wanted);
    QFETCH(QRect, placed);
    QFETCH(QRect, fitted);

    QCOMPARE(tervalo::PlaceOnScreen(wanted, available), placed);
    QCOMPARE(tervalo::FitOnScreen(wanted, available), fitted);
    QVERIFY(available.contains(fitted));
    QCOMPARE(placed.size(), wanted.size());
}

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
