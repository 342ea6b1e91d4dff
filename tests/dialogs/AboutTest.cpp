#include "About.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void titleIsPaleYellowWhileShown();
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

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
