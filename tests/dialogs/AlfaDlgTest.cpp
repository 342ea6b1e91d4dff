/*
 * Tests the alpha energy table dialog: its contents and headers, the text order its sorting uses
 * in several locales, and sorting by the energy and nuclide headers. Further cases cover which
 * presses sort, keeping the selected line across sorting and hiding, Escape leaving it open, and
 * shrinking to fit a low screen. Helpers read the grid as rows of three cells joined by "|", and
 * press header sections or row cells with real mouse events on the viewports. cleanup restores the
 * system locale that the locale-driven cases change.
 */
#include "AlfaDlg.h"
#include "AlphaTable.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// A cell's text: the two non-breaking spaces of the table, then the value.
QString Cell(const char *value)
{
    // For example Cell("x") is two U+00A0 characters followed by "x".
    return QString(2, QChar(0x00A0)) + QString::fromUtf8(value);
}

QString Row(const char *nuclide, const char *energy, const char *intensity)
{
    return Cell(nuclide) + QLatin1Char('|') + Cell(energy) + QLatin1Char('|') + Cell(intensity);
}

// The grid's rows below the header, each as its three cells joined by "|".
QStringList Rows(const TAlfaListDlg &dialog)
{
    QStringList rows;
    const QTableWidget *grid = dialog.StringGrid1;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->item(row, 0)->text() + QLatin1Char('|') + grid->item(row, 1)->text() +
                    QLatin1Char('|') + grid->item(row, 2)->text();
    return rows;
}

QStringList HeaderTexts(const TAlfaListDlg &dialog)
{
    QStringList texts;
    for (int column = 0; column < 3; ++column)
        texts << dialog.StringGrid1->horizontalHeaderItem(column)->text();
    return texts;
}

double Energy(const QString &row)
{
    // Takes the second cell, drops its two leading spaces and parses up to the first space: "
    // 6278.2 ± 0.7" gives 6278.2.
    const QString cell = row.section(QLatin1Char('|'), 1, 1).mid(2);
    return cell.left(cell.indexOf(QLatin1Char(' '))).toDouble();
}

void PressHeader(TAlfaListDlg &dialog, int column, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = {})
{
    QHeaderView *header = dialog.StringGrid1->horizontalHeader();
    // The point is the middle of the section in viewport coordinates, so it lands on that section
    // even if the header is scrolled.
    const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                     header->height() / 2);
    QTest::mousePress(header->viewport(), button, modifiers, pos);
    QTest::mouseRelease(header->viewport(), button, modifiers, pos);
}

void PressRow(TAlfaListDlg &dialog, int row, Qt::MouseButton button)
{
    QTableWidget *grid = dialog.StringGrid1;
    // The row is scrolled into view first, so the centre of its rectangle lies inside the viewport
    // that receives the press.
    grid->scrollToItem(grid->item(row, 1));
    const QPoint pos = grid->visualItemRect(grid->item(row, 1)).center();
    QTest::mousePress(grid->viewport(), button, {}, pos);
    QTest::mouseRelease(grid->viewport(), button, {}, pos);
}

// The header texts keep their leading spaces and are compared exactly, so any sort marker added to
// a header would fail the comparisons.
const QStringList Headers = {QStringLiteral("    Atommag"),
                             QStringLiteral("    Alfa energia (keV)"),
                             QStringLiteral("         Intenzitás (%)")};

// The table on a screen whose available area the test chooses.
class TableOnScreen : public TAlfaListDlg
{
public:
    explicit TableOnScreen(const QRect &area)
        : TAlfaListDlg(tervalo::AlphaTableText()), m_area(area)
    {
    }

    // Returns the area given at construction, so each case chooses what AvailableArea reports.
    QRect AvailableArea() const override { return m_area; }

private:
    QRect m_area;
};

} // namespace

class AlfaDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fillsTheTableInItsOrder();
    void ordersHeadersFirstAndIgnoresCase_data();
    void ordersHeadersFirstAndIgnoresCase();
    void sortsByEnergyAndBackByNuclide_data();
    void sortsByEnergyAndBackByNuclide();
    void sortsOnlyByPressesOnTheFirstTwoHeaders_data();
    void sortsOnlyByPressesOnTheFirstTwoHeaders();
    void keepsTheSelectedLineSelected();
    void keepsOrderAndSelectionWhileHidden();
    void escapeKeepsItOpen_data();
    void escapeKeepsItOpen();
    void shortensTheGridOnALowScreen_data();
    void shortensTheGridOnALowScreen();

private:
    std::unique_ptr<TAlfaListDlg> Shown();
};

void AlfaDlgTest::cleanup()
{
    // cleanup runs after every test function, so a locale set by one case never reaches the next.
    QLocale::setDefault(QLocale::system());
}

std::unique_ptr<TAlfaListDlg> AlfaDlgTest::Shown()
{
    auto dialog = std::make_unique<TAlfaListDlg>(tervalo::AlphaTableText());
    dialog->show();
    // A null result lets callers stop at QVERIFY(dialog) when the window never appears.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void AlfaDlgTest::fillsTheTableInItsOrder()
{
    const TAlfaListDlg dialog(tervalo::AlphaTableText());

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Alfa energiák"));
    QCOMPARE(HeaderTexts(dialog), Headers);
    const QStringList rows = Rows(dialog);
    // 119 lines; the current row starts at the first.
    QCOMPARE(rows.size(), 119);
    QCOMPARE(rows.first(), Row("83-Bi-211", "6278.2 ± 0.7", "16.19 ± 0.14"));
    QCOMPARE(rows[6], Row("84-Po-210", "5304.33 ± 0.07", "100"));
    QCOMPARE(rows[99], Row("95-Am-242m", "5143.0 ± 1.3", "0.0257 ± 0.0012"));
    QCOMPARE(rows.last(), Row("98-Cf-252", "6118.10 ± 0.04", "81.6 ± 0.3"));
    QCOMPARE(dialog.StringGrid1->currentRow(), 0);
}

void AlfaDlgTest::ordersHeadersFirstAndIgnoresCase_data()
{
    QTest::addColumn<QString>("locale");

    for (const char *name : {"C", "hu_HU", "en_US", "de_DE", "sv_SE", "tr_TR", "th_TH", "ja_JP"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AlfaDlgTest::ordersHeadersFirstAndIgnoresCase()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // The comparer must put a header before every cell of its column, whatever the default locale.
    const GridTextOrder order;
    const TAlfaListDlg dialog(tervalo::AlphaTableText());
    const QTableWidget *grid = dialog.StringGrid1;

    // Every text carries its row's digits when it is compared.
    for (int column = 0; column < 2; ++column) {
        // The header gets "000" and each cell gets its row number as three digits: row 0 appends
        // "001" (from 1001) and row 118 appends "119", so the digits alone would also place the
        // header first.
        const QString header = Headers[column] + QStringLiteral("000");
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QString cell =
                grid->item(row, column)->text() + QString::number(row + 1001).right(3);
            QVERIFY2(order(header, cell) && !order(cell, header), qPrintable(cell));
        }
    }
    // Two plain spaces order before two non-breaking spaces, never after.
    QVERIFY(order(QStringLiteral("  x"), Cell("x")));
    QVERIFY(!order(Cell("x"), QStringLiteral("  x")));
    // Case is ignored: "a002" precedes "B001" because a comes before b, and between "a001" and
    // "A002" the digits decide, whichever letter is capital.
    QVERIFY(order(Cell("a002"), Cell("B001")));
    QVERIFY(order(Cell("A002"), Cell("b001")));
    QVERIFY(order(Cell("a001"), Cell("A002")) && order(Cell("A001"), Cell("a002")));
}

void AlfaDlgTest::sortsByEnergyAndBackByNuclide_data()
{
    // Runs under the same locales as the order check.
    ordersHeadersFirstAndIgnoresCase_data();
}

void AlfaDlgTest::sortsByEnergyAndBackByNuclide()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const auto dialog = Shown();
    QVERIFY(dialog);
    const QStringList initial = Rows(*dialog);

    // A press on the energy header sorts ascending: the lowest energy comes first, the highest
    // last, and each line is no lower than the one before.
    PressHeader(*dialog, 1, Qt::LeftButton);
    const QStringList byEnergy = Rows(*dialog);
    QCOMPARE(byEnergy.first(), Row("90-Th-232", "3947.2 ± 2.0", "21.7 ± 1.3"));
    QCOMPARE(byEnergy.last(), Row("86-Rn-219", "6819.1 ± 0.3", "79.4 ± 1.0"));
    for (int row = 1; row < byEnergy.size(); ++row)
        QVERIFY2(Energy(byEnergy[row - 1]) <= Energy(byEnergy[row]), qPrintable(byEnergy[row]));
    // Sorted copies of both lists must match, so sorting only moves whole lines and neither loses
    // nor changes any.
    QStringList sameLines = byEnergy;
    sameLines.sort();
    QStringList initialLines = initial;
    initialLines.sort();
    QCOMPARE(sameLines, initialLines);
    QCOMPARE(HeaderTexts(*dialog), Headers);

    // Pressing the nuclide header brings back the exact initial order.
    PressHeader(*dialog, 0, Qt::LeftButton);
    QCOMPARE(Rows(*dialog), initial);
    QCOMPARE(HeaderTexts(*dialog), Headers);
}

void AlfaDlgTest::sortsOnlyByPressesOnTheFirstTwoHeaders_data()
{
    QTest::addColumn<bool>("onHeader");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("sorts");

    const Qt::KeyboardModifiers none;
    // Any button, even middle with Shift, on the energy header sorts; presses on the intensity
    // header or on a line never do.
    QTest::newRow("left on energy") << true << 1 << Qt::LeftButton << none << true;
    QTest::newRow("right on energy") << true << 1 << Qt::RightButton << none << true;
    QTest::newRow("middle with Shift on energy")
        << true << 1 << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("left on intensity") << true << 2 << Qt::LeftButton << none << false;
    QTest::newRow("right on intensity") << true << 2 << Qt::RightButton << none << false;
    QTest::newRow("left on a line") << false << 1 << Qt::LeftButton << none << false;
    QTest::newRow("right on a line") << false << 1 << Qt::RightButton << none << false;
}

void AlfaDlgTest::sortsOnlyByPressesOnTheFirstTwoHeaders()
{
    QFETCH(bool, onHeader);
    QFETCH(int, column);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, sorts);
    const auto dialog = Shown();
    QVERIFY(dialog);
    const QStringList initial = Rows(*dialog);

    if (onHeader)
        PressHeader(*dialog, column, button, modifiers);
    else
        PressRow(*dialog, 40, button);

    // A sort shows up as the lowest-energy line moving to the top; otherwise the whole order must
    // stay as it was.
    QCOMPARE(Rows(*dialog).first(),
             sorts ? Row("90-Th-232", "3947.2 ± 2.0", "21.7 ± 1.3") : initial.first());
    if (!sorts)
        QCOMPARE(Rows(*dialog), initial);
    // A non-left press on a line must not move the current row from 0.
    if (button != Qt::LeftButton && !onHeader)
        QCOMPARE(dialog->StringGrid1->currentRow(), 0);
    QCOMPARE(HeaderTexts(*dialog), Headers);
}

void AlfaDlgTest::keepsTheSelectedLineSelected()
{
    const auto dialog = Shown();
    QVERIFY(dialog);
    QTableWidget *grid = dialog->StringGrid1;
    // Row 39 holds the line with energy 4845.3 ± 1.2; sorting moves it, and the current row and
    // the three-cell selection must follow it.
    PressRow(*dialog, 39, Qt::LeftButton);
    QCOMPARE(grid->item(grid->currentRow(), 1)->text(), Cell("4845.3 ± 1.2"));

    PressHeader(*dialog, 1, Qt::LeftButton);

    const int row = grid->currentRow();
    QVERIFY(row != 39);
    QCOMPARE(grid->item(row, 0)->text(), Cell("90-Th-229"));
    QCOMPARE(grid->item(row, 1)->text(), Cell("4845.3 ± 1.2"));
    const QList<QTableWidgetItem *> selected = grid->selectedItems();
    QCOMPARE(selected.size(), 3);
    for (const QTableWidgetItem *item : selected)
        QCOMPARE(item->row(), row);
}

void AlfaDlgTest::keepsOrderAndSelectionWhileHidden()
{
    const auto dialog = Shown();
    QVERIFY(dialog);
    QCOMPARE(dialog->focusWidget(), dialog->StringGrid1);
    PressHeader(*dialog, 1, Qt::LeftButton);
    // The current row is set after sorting, so each hide and show must keep both the sorted order
    // and row 10.
    dialog->StringGrid1->setCurrentCell(10, 0);
    const QStringList sorted = Rows(*dialog);

    const auto hideAndShow = [&](auto hide) {
        hide();
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QCOMPARE(Rows(*dialog), sorted);
        QCOMPARE(dialog->StringGrid1->currentRow(), 10);
    };
    // OK, Return in the grid and close() each hide the dialog without destroying it.
    hideAndShow([&] { QTest::mouseClick(dialog->OKBtn, Qt::LeftButton); });
    hideAndShow([&] { QTest::keyClick(dialog->StringGrid1, Qt::Key_Return); });
    hideAndShow([&] { dialog->close(); });
}

// Only "Elrejt", Enter and the close box hide the table; it has no Cancel
// button for Escape to press, wherever the focus is.
void AlfaDlgTest::escapeKeepsItOpen_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::newRow("in the table") << false;
    QTest::newRow("on the button") << true;
}

void AlfaDlgTest::escapeKeepsItOpen()
{
    QFETCH(bool, onButton);
    const auto dialog = Shown();
    QVERIFY(dialog);
    if (onButton)
        dialog->OKBtn->setFocus();
    QWidget *focus = dialog->focusWidget();
    // Focus starts in the grid unless it is moved to the button.
    QCOMPARE(focus, onButton ? static_cast<QWidget *>(dialog->OKBtn) : dialog->StringGrid1);

    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
}

void AlfaDlgTest::shortensTheGridOnALowScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("shortened");

    // The first two areas are lower than the window's full height and force shortening; the
    // largest does not.
    QTest::newRow("1366 x 768") << QRect(0, 27, 1366, 741) << true;
    QTest::newRow("1920 x 1080 at 150 %") << QRect(0, 27, 1280, 693) << true;
    QTest::newRow("1920 x 1080") << QRect(0, 27, 1920, 1053) << false;
}

// The window stays within the area and its grid shortens by as much as the
// window, scrolling down to the last line.
void AlfaDlgTest::shortensTheGridOnALowScreen()
{
    QFETCH(QRect, area);
    QFETCH(bool, shortened);
    TableOnScreen dialog(area);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(area.contains(dialog.frameGeometry()));
    // Only when shortened is the window below 781 pixels, and then its frame uses all but 40
    // pixels of the area's height.
    QCOMPARE(dialog.height() < 781, shortened);
    if (shortened)
        QVERIFY(dialog.frameGeometry().height() > area.height() - 40);
    QTableWidget *grid = dialog.StringGrid1;
    // The grid loses exactly what the window loses: a 700-pixel window gives a grid of 681 - 81 =
    // 600, while the OK button keeps its fixed place.
    QCOMPARE(grid->height(), 681 - (781 - dialog.height()));
    QCOMPARE(dialog.OKBtn->geometry(), QRect(492, 16, 75, 25));

    // Ctrl+End reaches the last row, 118, which must lie wholly inside the shortened viewport.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->currentRow(), 118);
    QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(118, 0))));
}

QTEST_MAIN(AlfaDlgTest)
#include "AlfaDlgTest.moc"
