/*
 * Checks what a screen reader gets from the dialogs. For each window in the data table, the shown
 * window must have no unnamed or repeated focusable control, and the sorted names of its visible
 * focusable widgets must equal the expected list. Further cases check that labels have their boxes
 * as buddies, that the alpha grid carries its label's text as its description, and that only the
 * sortable headers of the alpha table announce a sort.
 */
#include "About.h"
#include "AlfaDlg.h"
#include "AlphaTable.h"
#include "FocusableNames.h"
#include "HelicalPotmeter.h"
#include "PswdDlg.h"
#include "SugoD.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
// QFETCH and addColumn need the factory type registered as a metatype.
Q_DECLARE_METATYPE(WindowMaker)

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFocusableControlHasItsOwnName_data();
    void everyFocusableControlHasItsOwnName();
    void labelsNameTheirBoxes();
    void sortingHeadersSayWhatTheySortBy();
};

void AccessibleNamesTest::everyFocusableControlHasItsOwnName_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QStringList>("names");

    // Each row gives a factory, so every run builds a fresh window, and the exact accessible names
    // of its focusable controls, in any order.
    QTest::newRow("code dialog") << WindowMaker([] { return std::make_unique<TPasswordDlg>(); })
                                 << QStringList{"Versenyzői kód", "OK", "Mégse"};
    QTest::newRow("alpha table") << WindowMaker([] {
        return std::make_unique<TAlfaListDlg>(tervalo::AlphaTableText());
    }) << QStringList{"Elrejt", "Alfa-energiák táblázata"};
    QTest::newRow("help viewer") << WindowMaker([] {
        return std::make_unique<THelpDlg>(QImage(), QImage());
    }) << QStringList{"Súgó oldal", "OK"};
    QTest::newRow("about box") << WindowMaker([] { return std::make_unique<TAboutBox>(); })
                               << QStringList{"OK"};
    QTest::newRow("knob") << WindowMaker([] { return std::make_unique<THelicalPotmeter>(); })
                          << QStringList{"Diszkriminátor potméter"};
}

// The names a screen reader hears, checked on the shown window, and the
// focusable controls among them.
void AccessibleNamesTest::everyFocusableControlHasItsOwnName()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, names);
    const std::unique_ptr<QWidget> window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The problems are joined into the failure message, so one failure names every offending
    // control at once.
    const QStringList problems = tervalo::test::UnnamedOrRepeatedControls(window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    QStringList heard;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren returns only descendants; the window is prepended because it can take focus
    // itself.
    widgets.prepend(window.get());
    for (QWidget *widget : widgets) {
        // Hidden children and widgets with NoFocus are skipped, as the keyboard never reaches
        // them.
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(window.get()))
            heard << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // Both lists are sorted, so neither tab order nor creation order affects the comparison.
    heard.sort();
    names.sort();
    QCOMPARE(heard, names);
}

void AccessibleNamesTest::labelsNameTheirBoxes()
{
    const TPasswordDlg code;
    QCOMPARE(code.Label1->buddy(), code.Password);
    const TAlfaListDlg table(tervalo::AlphaTableText());
    QCOMPARE(table.Label1->buddy(), table.StringGrid1);
    // Besides being the label's buddy, the grid must expose the label's text as its accessible
    // description.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(table.StringGrid1)->text(QAccessible::Description),
        table.Label1->text());
}

void AccessibleNamesTest::sortingHeadersSayWhatTheySortBy()
{
    const TAlfaListDlg table(tervalo::AlphaTableText());
    const QAbstractItemModel *model = table.StringGrid1->model();
    const auto spoken = [model](int column) {
        return model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    };
    // Columns 0 and 1 sort, so their spoken header text names the sort; column 2 does not, so its
    // text must lack the sort phrase yet still begin with the column name.
    QVERIFY(spoken(0).contains(QStringLiteral("rendezés atommag szerint")));
    QVERIFY(spoken(1).contains(QStringLiteral("rendezés energia szerint")));
    QVERIFY(!spoken(2).contains(QStringLiteral("rendezés")));
    QVERIFY(spoken(2).startsWith(QStringLiteral("Intenzitás")));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
