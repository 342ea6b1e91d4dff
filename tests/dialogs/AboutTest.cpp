#include "About.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void titleIsPaleYellowWhileShown();
    void escapeKeepsItOpen();
};

void AboutTest::titleIsPaleYellowWhileShown()
{
    TAboutBox box;
    QCOMPARE(box.Label5->palette().color(QPalette::WindowText), QColor(Qt::yellow));

    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.Label5->palette().color(QPalette::WindowText), QColor(255, 255, 204));

    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// There is no Cancel button, so Escape does not end the showing; only OK,
// Enter or the close box do.
void AboutTest::escapeKeepsItOpen()
{
    TAboutBox box;
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.focusWidget(), box.OKButton);

    QTest::keyClick(box.OKButton, Qt::Key_Escape);
    QVERIFY(box.isVisible());
}

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
