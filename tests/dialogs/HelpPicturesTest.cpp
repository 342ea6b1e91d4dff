// Every page picture of the help resources has a partner for high-resolution
// screens, "NAME@2x.png" beside "NAME.png", exactly twice as wide and twice as
// tall, so that Qt's @2x lookup finds it and it fills the page's logical box.
#include <QDir>
#include <QImageReader>
#include <QtTest>

class HelpPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasDoubleSizePartner_data();
    void pictureHasDoubleSizePartner();
};

void HelpPicturesTest::pictureHasDoubleSizePartner_data()
{
    QTest::addColumn<QString>("picture");
    QStringList singles;
    for (const QString &name :
         QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (!name.endsWith(QStringLiteral("@2x.png")))
            singles << name;
    }
    QVERIFY(singles.contains(QStringLiteral("theory.png")));
    QVERIFY(singles.contains(QStringLiteral("usage.png")));
    for (const QString &name : singles)
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/help/") + name;
}

void HelpPicturesTest::pictureHasDoubleSizePartner()
{
    QFETCH(QString, picture);
    const QString partner = picture.chopped(4) + QStringLiteral("@2x.png");
    QVERIFY2(QFile::exists(partner), qPrintable(partner));

    const QSize single = QImageReader(picture).size();
    const QSize twice = QImageReader(partner).size();
    QVERIFY(!single.isEmpty());
    QCOMPARE(twice, single * 2);
}

QTEST_MAIN(HelpPicturesTest)
#include "HelpPicturesTest.moc"
