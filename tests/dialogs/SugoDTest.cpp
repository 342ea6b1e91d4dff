/*
 * Tests the help viewer on synthetic pages in which every pixel row can be told apart, so
 * comparing the picture Image1 shows with a slice of the page proves which rows are on view.
 * HelpOnScreen lets a test choose the available screen area. init builds a fresh viewer on a large
 * area; a test opens a page with ShowTheoryPage or ShowUsagePage, moves the position through the
 * scroll bar, the wheel, a drag, a trough click or keys, and then checks ScrollBar1's value
 * against Image1's picture. Other tests cover shortening on low screens, pages of double pixel
 * density and LoadHelpPage's choice of the @2x file.
 */
#include "SugoD.h"

#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Scroll bar maximum is page rows minus the 825 visible rows minus one: 2469 - 825 - 1 = 1643 for
// the theory page and 2045 - 825 - 1 = 1219 for the usage page.
constexpr int TheoryMaximum = 2469 - 825 - 1;
constexpr int UsageMaximum = 2045 - 825 - 1;

// A page whose every row differs from every other, of this page and of the
// other page, and whose columns differ too, so a shifted copy shows. At
// ratio 2 it is the same page in twice as many pixels each way.
QImage SyntheticPage(int rows, int tag, int ratio = 1)
{
    // 688 logical pixels wide, the width Image1 is expected to have.
    QImage page(688 * ratio, rows * ratio, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        // Format_RGB32 stores one 32-bit value per pixel, so a scan line can be written as QRgb
        // values.
        auto *line = reinterpret_cast<QRgb *>(page.scanLine(y));
        // Red is the tag that tells the two pages apart, green is y / 16 and blue is (x + y) %
        // 256; for example x = 3, y = 20 gives (tag, 1, 23). Two rows with the same green are
        // fewer than 16 apart and so differ in blue.
        for (int x = 0; x < page.width(); ++x)
            line[x] = qRgb(tag, y / 16, (x + y) % 256);
    }
    // With the ratio set, the image still measures 688 by rows in logical pixels.
    page.setDevicePixelRatio(ratio);
    return page;
}

// The viewer on a screen whose available area the test chooses; the
// offscreen screen is too small for the whole window.
class HelpOnScreen : public THelpDlg
{
public:
    HelpOnScreen(const QRect &area, const QImage &theoryPage, const QImage &usagePage)
        : THelpDlg(theoryPage, usagePage), m_area(area)
    {
    }

    // Replaces the real screen's area with the one the test chose, so the viewer's size and
    // placement can be tested on any screen shape.
    QRect AvailableArea() const override { return m_area; }

private:
    QRect m_area;
};

// Room for the whole window: a 1920 x 1080 screen with a panel at the top.
const QRect LargeScreen(0, 27, 1920, 1053);

const QImage &TheoryPage()
{
    // Built once and shared by all tests; tags 40 and 200 keep the theory and usage pages
    // distinct.
    static const QImage page = SyntheticPage(2469, 40);
    return page;
}

const QImage &UsagePage()
{
    static const QImage page = SyntheticPage(2045, 200);
    return page;
}

// Position and rows are logical, so both are scaled by the page's ratio; at ratio 2, position 777
// copies pixel rows 1554 to 3203.
QImage VisibleRows(const QImage &page, int position, int rows = 825)
{
    // The ratio is a qreal; rounding gives the whole multiplier used for pixel offsets.
    const int ratio = qRound(page.devicePixelRatio());
    return page.copy(0, position * ratio, 688 * ratio, rows * ratio);
}

// The trough of the bar between the thumb and the lower arrow.
QPoint TroughBelowThumb(const QScrollBar *bar)
{
    // The option is filled from the bar's own range, position and steps, so the style computes the
    // same geometry it uses to draw the bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // SC_ScrollBarAddPage is the trough between the thumb and the add-line arrow, below the thumb
    // on a vertical bar; its centre is a point where a click steps a page.
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar)
        .center();
}

} // namespace

class SugoDTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensEachPageAtItsTop_data();
    void opensEachPageAtItsTop();
    void reopensAtTheTopOfTheOtherPage();
    void showsTheRowsOfThePosition_data();
    void showsTheRowsOfThePosition();
    void scrollsByTheWheelOverItsOwnSurfaceOnly_data();
    void scrollsByTheWheelOverItsOwnSurfaceOnly();
    void scrollsByDraggingWithTheLeftButtonAlone_data();
    void scrollsByDraggingWithTheLeftButtonAlone();
    void stepsAPageByAClickInTheTrough();
    void makesBlankPagesOfMissingPictures();
    void hidesByOk();
    void scrollsByKeys_data();
    void scrollsByKeys();
    void shortensThePageOnALowScreen_data();
    void shortensThePageOnALowScreen();
    void scrollsADenserPageInLogicalRows();
    void loadsTheDenserPageWhereItHelps_data();
    void loadsTheDenserPageWhereItHelps();

private:
    // Held through the base type; init actually creates a HelpOnScreen on LargeScreen.
    std::unique_ptr<THelpDlg> m_dialog;
};

void SugoDTest::init()
{
    m_dialog = std::make_unique<HelpOnScreen>(LargeScreen, TheoryPage(), UsagePage());
}

void SugoDTest::cleanup()
{
    // Destroying the viewer after each test means the next one starts hidden, at page 0 and
    // position 0.
    m_dialog.reset();
}

void SugoDTest::opensEachPageAtItsTop_data()
{
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("maximum");

    // CurrentPage is 0 for the theory page and 1 for the usage page.
    QTest::newRow("Feladatok") << false << "Súgó (Elmélet + feladatok)" << 0 << TheoryMaximum;
    QTest::newRow("Program használata")
        << true << "Súgó (A program használata)" << 1 << UsageMaximum;
}

void SugoDTest::opensEachPageAtItsTop()
{
    QFETCH(bool, usage);
    QFETCH(QString, caption);
    QFETCH(int, page);
    QFETCH(int, maximum);
    THelpDlg &dialog = *m_dialog;
    // Before a page is shown, the title is the bare one and the window is hidden.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Súgó"));
    QVERIFY(!dialog.isVisible());

    // The conditional is used only for its side effect of opening one page.
    usage ? dialog.ShowUsagePage() : dialog.ShowTheoryPage();

    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.CurrentPage(), page);
    QCOMPARE(dialog.ScrollBar1->minimum(), 0);
    QCOMPARE(dialog.ScrollBar1->maximum(), maximum);
    QCOMPARE(dialog.ScrollBar1->value(), 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(usage ? UsagePage() : TheoryPage(), 0));
}

void SugoDTest::reopensAtTheTopOfTheOtherPage()
{
    THelpDlg &dialog = *m_dialog;
    dialog.ShowTheoryPage();
    // 1500 lies within the theory range, so the usage page is opened from a non-zero position.
    dialog.ScrollBar1->setValue(1500);

    dialog.ShowUsagePage();

    QCOMPARE(dialog.ScrollBar1->value(), 0);
    QCOMPARE(dialog.CurrentPage(), 1);
    // Switching pages also clears the drag start.
    QCOMPARE(dialog.DragStartY(), 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), 0));

    // Opening the page already shown returns it to the top as well.
    dialog.ScrollBar1->setValue(300);
    dialog.ShowUsagePage();
    QCOMPARE(dialog.ScrollBar1->value(), 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), 0));
}

void SugoDTest::showsTheRowsOfThePosition_data()
{
    QTest::addColumn<bool>("usage");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");

    QTest::newRow("theory, inside") << false << 777 << 777;
    QTest::newRow("theory, end") << false << TheoryMaximum << TheoryMaximum;
    QTest::newRow("usage, inside") << true << 1 << 1;
    // The scroll bar clamps 1500 to the usage maximum of 1219, and the picture follows the clamped
    // value.
    QTest::newRow("usage, beyond the end") << true << 1500 << UsageMaximum;
}

void SugoDTest::showsTheRowsOfThePosition()
{
    QFETCH(bool, usage);
    QFETCH(int, position);
    QFETCH(int, shown);
    THelpDlg &dialog = *m_dialog;
    usage ? dialog.ShowUsagePage() : dialog.ShowTheoryPage();

    dialog.ScrollBar1->setValue(position);

    QCOMPARE(dialog.ScrollBar1->value(), shown);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(usage ? UsagePage() : TheoryPage(), shown));
}

void SugoDTest::scrollsByTheWheelOverItsOwnSurfaceOnly_data()
{
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    // The position moves by minus the wheel delta, one row per unit, and is clamped: 50 - 120
    // stops at 0, 1200 + 120 stops at 1219, and half a notch -60 turns 500 into 560.
    QTest::newRow("page, forward") << false << "Image1" << 50 << 120 << 0;
    QTest::newRow("page, backward") << true << "Image1" << 1200 << -120 << UsageMaximum;
    QTest::newRow("page, half a notch") << false << "Image1" << 500 << -60 << 560;
    // Over the frame and over the bare window the wheel scrolls the page as well; over the scroll
    // bar and the OK button the position stays at 50.
    QTest::newRow("frame") << false << "Bevel1" << 500 << 120 << 380;
    QTest::newRow("background") << false << "background" << 500 << 120 << 380;
    QTest::newRow("scroll bar") << false << "ScrollBar1" << 50 << 120 << 50;
    QTest::newRow("OK button") << false << "OKBtn" << 50 << 120 << 50;
}

void SugoDTest::scrollsByTheWheelOverItsOwnSurfaceOnly()
{
    QFETCH(bool, usage);
    QFETCH(QString, over);
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    THelpDlg &dialog = *m_dialog;
    usage ? dialog.ShowUsagePage() : dialog.ShowTheoryPage();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ScrollBar1->setValue(start);

    // A point of the target in the window's coordinates; the window is moved
    // so that the point lies on the screen, where the pointer can be.
    QPoint inWindow(5, 870);
    // Bevel1 is aimed at two pixels inside its top-left corner, a named widget at its centre, and
    // the background at the default point.
    if (over == QLatin1String("Bevel1"))
        inWindow = dialog.Bevel1->geometry().topLeft() + QPoint(2, 2);
    else if (over != QLatin1String("background"))
        inWindow = dialog.findChild<QWidget *>(over)->geometry().center();
    const QRect screen = dialog.screen()->geometry();
    // Moves the window so that the target point sits at the screen centre, where a pointer
    // position can exist.
    dialog.move(screen.center() - inWindow);
    // Lets the move take effect before the point is mapped to global coordinates.
    QCoreApplication::processEvents();
    const QPoint global = dialog.mapToGlobal(inWindow);
    QVERIFY(screen.contains(global));

    // The vertical angle delta carries the notch size; no buttons or modifiers are held.
    QWheelEvent wheel(inWindow, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent to the top-level window rather than a widget, so Qt delivers it to the widget under the
    // point, as with real input.
    QCoreApplication::sendEvent(dialog.windowHandle(), &wheel);

    QCOMPARE(dialog.ScrollBar1->value(), expected);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(usage ? UsagePage() : TheoryPage(), expected));
}

void SugoDTest::scrollsByDraggingWithTheLeftButtonAlone_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    // A left drag from y 200 to 230 moves the position down by the same 30 rows; any other button
    // or a held modifier leaves it at 0.
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 30;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << 0;
    QTest::newRow("left with Ctrl")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("left with Shift")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
}

void SugoDTest::scrollsByDraggingWithTheLeftButtonAlone()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    THelpDlg &dialog = *m_dialog;
    dialog.ShowTheoryPage();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mousePress(dialog.Image1, button, modifiers, QPoint(300, 200));
    QTest::mouseEvent(QTest::MouseMove, dialog.Image1, Qt::NoButton, modifiers, QPoint(300, 215));
    // The pointer also moves one pixel sideways, which must not change the result.
    QTest::mouseEvent(QTest::MouseMove, dialog.Image1, Qt::NoButton, modifiers, QPoint(301, 230));
    QTest::mouseRelease(dialog.Image1, button, modifiers, QPoint(301, 230));

    QCOMPARE(dialog.ScrollBar1->value(), expected);
    // A drag leaves DragStartY at the last pointer row, 230; an ignored press leaves it at 0.
    QCOMPARE(dialog.DragStartY(), expected ? 230 : 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(TheoryPage(), expected));
}

void SugoDTest::stepsAPageByAClickInTheTrough()
{
    THelpDlg &dialog = *m_dialog;
    dialog.ShowUsagePage();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 1180 plus a page step passes the usage maximum, so the click ends clamped at 1219.
    dialog.ScrollBar1->setValue(1180);

    QTest::mouseClick(dialog.ScrollBar1, Qt::LeftButton, {}, TroughBelowThumb(dialog.ScrollBar1));

    QCOMPARE(dialog.ScrollBar1->value(), UsageMaximum);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), UsageMaximum));
}

void SugoDTest::makesBlankPagesOfMissingPictures()
{
    // Null pictures become blank pages that still have the real row counts, as the maxima show.
    HelpOnScreen dialog(LargeScreen, QImage(), QImage());

    dialog.ShowTheoryPage();
    QCOMPARE(dialog.ScrollBar1->maximum(), TheoryMaximum);
    dialog.ShowUsagePage();
    QCOMPARE(dialog.ScrollBar1->maximum(), UsageMaximum);
    dialog.ScrollBar1->setValue(UsageMaximum);
    // Even at the last position the shown picture is a full 688 x 825.
    QCOMPARE(dialog.Image1->Picture().size(), QSize(688, 825));
}

void SugoDTest::hidesByOk()
{
    THelpDlg &dialog = *m_dialog;
    dialog.ShowUsagePage();
    dialog.ScrollBar1->setValue(400);

    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    // OK only hides the window; position and page stay as they were.
    QCOMPARE(dialog.ScrollBar1->value(), 400);
    QCOMPARE(dialog.CurrentPage(), 1);
}

void SugoDTest::scrollsByKeys_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    const Qt::KeyboardModifiers none;
    // Page Up and Page Down move by the visible rows less 40 rows of overlap, 785; the arrows move
    // by 40. From 1000, Page Down would reach 1785 and stops at 1643, Page Up reaches 215.
    const int screenful = 825 - 40;
    QTest::newRow("Down") << false << int(Qt::Key_Down) << none << 0 << 40;
    QTest::newRow("Up") << false << int(Qt::Key_Up) << none << 100 << 60;
    QTest::newRow("Up near the top") << false << int(Qt::Key_Up) << none << 10 << 0;
    QTest::newRow("keypad Down") << false << int(Qt::Key_Down)
                                 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 40;
    QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << none << 0 << screenful;
    QTest::newRow("Page Down near the end")
        << false << int(Qt::Key_PageDown) << none << 1000 << TheoryMaximum;
    QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << none << 1000 << 1000 - screenful;
    QTest::newRow("Home") << false << int(Qt::Key_Home) << none << 900 << 0;
    QTest::newRow("End") << false << int(Qt::Key_End) << none << 0 << TheoryMaximum;
    // Left and Ctrl+End are ignored, leaving the position at 500.
    QTest::newRow("Left does nothing") << false << int(Qt::Key_Left) << none << 500 << 500;
    QTest::newRow("Ctrl+End does nothing")
        << false << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << 500 << 500;
    QTest::newRow("Page Down on the button")
        << true << int(Qt::Key_PageDown) << none << 0 << screenful;
    // The window has no Cancel button, so Escape leaves it open.
    QTest::newRow("Escape keeps it open") << false << int(Qt::Key_Escape) << none << 500 << 500;
    QTest::newRow("Escape on the button keeps it open")
        << true << int(Qt::Key_Escape) << none << 500 << 500;
}

// The page has the focus when the window opens; the page keys scroll it from
// the button as well (the arrows move the focus there, as between buttons).
void SugoDTest::scrollsByKeys()
{
    QFETCH(bool, onButton);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, start);
    QFETCH(int, expected);
    THelpDlg &dialog = *m_dialog;
    dialog.ShowTheoryPage();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The page has the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), dialog.Image1);
    if (onButton) {
        // Tab moves the focus to the OK button, to test the page keys from there.
        QTest::keyClick(dialog.Image1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.OKBtn);
    }
    dialog.ScrollBar1->setValue(start);

    // The key goes to whichever widget holds the focus, the page or the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

    QCOMPARE(dialog.ScrollBar1->value(), expected);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(TheoryPage(), expected));
    QVERIFY(dialog.isVisible());
}

void SugoDTest::shortensThePageOnALowScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("shortened");

    // Each with a panel of 27 logical pixels at the top; at 150 % the logical
    // area is the physical one divided by 1.5.
    QTest::newRow("1366 x 768") << QRect(0, 27, 1366, 741) << true;
    // 1366 / 1.5 = 910 wide; 768 / 1.5 = 512, less the 27-pixel panel, gives 485.
    QTest::newRow("1366 x 768 at 150 %") << QRect(0, 27, 910, 485) << true;
    QTest::newRow("1280 x 1024") << QRect(0, 27, 1280, 997) << false;
    // 1920 / 1.5 = 1280 wide; 1080 / 1.5 = 720, less 27, gives 693.
    QTest::newRow("1920 x 1080 at 150 %") << QRect(0, 27, 1280, 693) << true;
    // No panel here; the full 768 pixels are still too low for the whole window.
    QTest::newRow("a second screen to the left") << QRect(-1366, 0, 1366, 768) << true;
}

// The whole window stays within the area, its button included; the page area
// is shortened by as much as the window, and the page still scrolls to its
// last visible position.
void SugoDTest::shortensThePageOnALowScreen()
{
    QFETCH(QRect, area);
    QFETCH(bool, shortened);
    HelpOnScreen dialog(area, TheoryPage(), UsagePage());

    dialog.ShowTheoryPage();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY2(area.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1, %2 %3 x %4")
                            .arg(dialog.frameGeometry().x())
                            .arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())));
    const int rows = dialog.VisibleRows();
    QCOMPARE(rows < 825, shortened);
    // The page is shortened only as far as needed, so a shortened window leaves less than 40
    // pixels of the area's height unused.
    if (shortened)
        QVERIFY(dialog.frameGeometry().height() > area.height() - 40);
    // At 825 rows the window is 886 high and it loses one pixel for each row dropped: at 700 rows
    // it is 761.
    QCOMPARE(dialog.height(), 886 - (825 - rows));
    QCOMPARE(dialog.Image1->size(), QSize(688, rows));
    // The OK button keeps six pixels below it, so it moves up with the shortened page.
    QCOMPARE(dialog.OKBtn->geometry().bottom(), dialog.height() - 6);
    QCOMPARE(dialog.ScrollBar1->height(), rows);
    // The maximum follows the visible rows: at 700 rows it is 2469 - 700 - 1 = 1768.
    QCOMPARE(dialog.ScrollBar1->maximum(), 2469 - rows - 1);

    QTest::keyClick(dialog.Image1, Qt::Key_End);
    QCOMPARE(dialog.ScrollBar1->value(), 2469 - rows - 1);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(TheoryPage(), 2469 - rows - 1, rows));

    dialog.ShowUsagePage();
    QCOMPARE(dialog.ScrollBar1->maximum(), 2045 - rows - 1);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), 0, rows));
}

// A page of twice the pixels scrolls by the same logical rows, and Image1
// keeps the page's density.
void SugoDTest::scrollsADenserPageInLogicalRows()
{
    // At ratio 2 each page has twice the pixels each way, 1376 x 4938 for the theory page, but the
    // same logical size.
    const QImage theory = SyntheticPage(2469, 40, 2);
    const QImage usage = SyntheticPage(2045, 200, 2);
    HelpOnScreen dialog(LargeScreen, theory, usage);
    dialog.ShowTheoryPage();
    QCOMPARE(dialog.ScrollBar1->maximum(), TheoryMaximum);
    // Image1 keeps its logical size whatever the page's density.
    QCOMPARE(dialog.Image1->size(), QSize(688, 825));

    dialog.ScrollBar1->setValue(777);
    // The shown slice keeps the page's ratio of 2, so it is drawn at full density.
    QCOMPARE(dialog.Image1->Picture().devicePixelRatio(), 2.0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(theory, 777));

    dialog.ShowUsagePage();
    QCOMPARE(dialog.ScrollBar1->maximum(), UsageMaximum);
    QTest::keyClick(dialog.Image1, Qt::Key_End);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(usage, UsageMaximum));
}

void SugoDTest::loadsTheDenserPageWhereItHelps_data()
{
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<bool>("twinPresent");
    QTest::addColumn<int>("pageRatio");

    // The @2x file is loaded for any screen ratio above 1 when it exists, including 150 %; at 100
    // %, or without the file, the single-size page is used.
    QTest::newRow("200 %, twin there") << qreal(2.0) << true << 2;
    QTest::newRow("150 %, twin there") << qreal(1.5) << true << 2;
    QTest::newRow("100 %, twin there") << qreal(1.0) << true << 1;
    QTest::newRow("200 %, no twin") << qreal(2.0) << false << 1;
}

void SugoDTest::loadsTheDenserPageWhereItHelps()
{
    QFETCH(qreal, screenRatio);
    QFETCH(bool, twinPresent);
    QFETCH(int, pageRatio);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("theory.png"));
    // A 900-row page saved beside where its @2x twin may be written.
    QVERIFY(SyntheticPage(900, 40).save(path));
    if (twinPresent)
        QVERIFY(SyntheticPage(900, 40, 2).save(folder.filePath(QStringLiteral("theory@2x.png"))));

    const QImage page = LoadHelpPage(path, screenRatio);

    // The pixel size scales with the chosen ratio, while the logical size stays 688 x 900.
    QCOMPARE(page.size(), QSize(688, 900) * pageRatio);
    QCOMPARE(page.devicePixelRatio(), qreal(pageRatio));
    // A file that does not exist gives a null image.
    QVERIFY(LoadHelpPage(folder.filePath(QStringLiteral("nothing.png")), screenRatio).isNull());
}

QTEST_MAIN(SugoDTest)
#include "SugoDTest.moc"
