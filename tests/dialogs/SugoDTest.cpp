#include "SugoD.h"

#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

constexpr int TheoryMaximum = 2469 - 825 - 1;
constexpr int UsageMaximum = 2045 - 825 - 1;

// A page whose every row differs from every other, of this page and of the
// other page, and whose columns differ too, so a shifted copy shows.
QImage SyntheticPage(int rows, int tag)
{
    QImage page(688, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        auto *line = reinterpret_cast<QRgb *>(page.scanLine(y));
        for (int x = 0; x < 688; ++x)
            line[x] = qRgb(tag, y / 16, (x + y) % 256);
    }
    return page;
}

const QImage &TheoryPage()
{
    static const QImage page = SyntheticPage(2469, 40);
    return page;
}

const QImage &UsagePage()
{
    static const QImage page = SyntheticPage(2045, 200);
    return page;
}

QImage VisibleRows(const QImage &page, int position)
{
    return page.copy(0, position, 688, 825);
}

// The trough of the bar between the thumb and the lower arrow.
QPoint TroughBelowThumb(const QScrollBar *bar)
{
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

private:
    std::unique_ptr<THelpDlg> m_dialog;
};

void SugoDTest::init()
{
    m_dialog = std::make_unique<THelpDlg>(TheoryPage(), UsagePage());
}

void SugoDTest::cleanup()
{
    m_dialog.reset();
}

void SugoDTest::opensEachPageAtItsTop_data()
{
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("maximum");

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
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Súgó"));
    QVERIFY(!dialog.isVisible());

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
    dialog.ScrollBar1->setValue(1500);

    dialog.ShowUsagePage();

    QCOMPARE(dialog.ScrollBar1->value(), 0);
    QCOMPARE(dialog.CurrentPage(), 1);
    QCOMPARE(dialog.DragStartY(), 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), 0));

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

    QTest::newRow("page, forward") << false << "Image1" << 50 << 120 << 0;
    QTest::newRow("page, backward") << true << "Image1" << 1200 << -120 << UsageMaximum;
    QTest::newRow("page, half a notch") << false << "Image1" << 500 << -60 << 560;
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
    if (over == QLatin1String("Bevel1"))
        inWindow = dialog.Bevel1->geometry().topLeft() + QPoint(2, 2);
    else if (over != QLatin1String("background"))
        inWindow = dialog.findChild<QWidget *>(over)->geometry().center();
    const QRect screen = dialog.screen()->geometry();
    dialog.move(screen.center() - inWindow);
    QCoreApplication::processEvents();
    const QPoint global = dialog.mapToGlobal(inWindow);
    QVERIFY(screen.contains(global));

    QWheelEvent wheel(inWindow, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(dialog.windowHandle(), &wheel);

    QCOMPARE(dialog.ScrollBar1->value(), expected);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(usage ? UsagePage() : TheoryPage(), expected));
}

void SugoDTest::scrollsByDraggingWithTheLeftButtonAlone_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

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
    QTest::mouseEvent(QTest::MouseMove, dialog.Image1, Qt::NoButton, modifiers, QPoint(301, 230));
    QTest::mouseRelease(dialog.Image1, button, modifiers, QPoint(301, 230));

    QCOMPARE(dialog.ScrollBar1->value(), expected);
    QCOMPARE(dialog.DragStartY(), expected ? 230 : 0);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(TheoryPage(), expected));
}

void SugoDTest::stepsAPageByAClickInTheTrough()
{
    THelpDlg &dialog = *m_dialog;
    dialog.ShowUsagePage();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ScrollBar1->setValue(1180);

    QTest::mouseClick(dialog.ScrollBar1, Qt::LeftButton, {}, TroughBelowThumb(dialog.ScrollBar1));

    QCOMPARE(dialog.ScrollBar1->value(), UsageMaximum);
    QCOMPARE(dialog.Image1->Picture(), VisibleRows(UsagePage(), UsageMaximum));
}

void SugoDTest::makesBlankPagesOfMissingPictures()
{
    THelpDlg dialog{QImage(), QImage()};

    dialog.ShowTheoryPage();
    QCOMPARE(dialog.ScrollBar1->maximum(), TheoryMaximum);
    dialog.ShowUsagePage();
    QCOMPARE(dialog.ScrollBar1->maximum(), UsageMaximum);
    dialog.ScrollBar1->setValue(UsageMaximum);
    QCOMPARE(dialog.Image1->Picture().size(), QSize(688, 825));
}

void SugoDTest::hidesByOk()
{
    THelpDlg &dialog = *m_dialog;
    dialog.ShowUsagePage();
    dialog.ScrollBar1->setValue(400);

    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ScrollBar1->value(), 400);
    QCOMPARE(dialog.CurrentPage(), 1);
}

QTEST_MAIN(SugoDTest)
#include "SugoDTest.moc"
