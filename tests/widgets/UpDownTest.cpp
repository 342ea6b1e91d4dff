#include "UpDown.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>

class UpDownTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrowsShowOnWhiteCaptionedPanel_data();
    void arrowsShowOnWhiteCaptionedPanel();
};

void UpDownTest::initTestCase()
{
    // The program's style, whose arrows take the text colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void UpDownTest::arrowsShowOnWhiteCaptionedPanel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("darkestFrom");
    QTest::addColumn<int>("darkestTo");

    // Grey levels of the darkest pixel inside each button's face, which is
    // near white: a dark arrow, a pale but visible one when disabled.
    QTest::newRow("enabled") << true << 0 << 127;
    QTest::newRow("disabled") << false << 128 << 239;
}

void UpDownTest::arrowsShowOnWhiteCaptionedPanel()
{
    QFETCH(bool, enabled);
    QFETCH(int, darkestFrom);
    QFETCH(int, darkestTo);

    // As on the teal panels, whose captions are white.
    QWidget panel;
    QPalette captions = panel.palette();
    captions.setColor(QPalette::WindowText, Qt::white);
    captions.setColor(QPalette::ButtonText, Qt::white);
    panel.setPalette(captions);
    auto *upDown = new tervalo::UpDown(&panel);
    upDown->setGeometry(10, 10, 17, 24);
    upDown->setEnabled(enabled);

    const QImage shot = upDown->grab().toImage();
    const int half = shot.height() / 2;
    // Inside the buttons' outlines, which are dark whatever the arrows.
    const int margin = 3;
    for (const int top : {0, half}) {
        int darkest = 255;
        for (int y = top + margin; y < top + half - margin; ++y) {
            for (int x = margin; x < shot.width() - margin; ++x)
                darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
        QVERIFY2(darkest >= darkestFrom && darkest <= darkestTo,
                 qPrintable(QStringLiteral("%1 arrow: darkest grey %2")
                                .arg(top == 0 ? QStringLiteral("up") : QStringLiteral("down"))
                                .arg(darkest)));
    }
}

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
