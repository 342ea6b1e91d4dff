// potmeter-art: draws the helical potentiometer's four bitmaps, and shows how
// the control looks with them.
//
//   potmeter-art OUTDIR
//       writes Alap03.bmp, DIAL40.bmp, LOCK1.bmp and LOCK2.bmp into OUTDIR,
//       and the same pictures at twice the size as Alap03@2x.bmp and so on
//       for high-resolution screens (the program's copies live in
//       src/resources/potmeter/)
//   potmeter-art --demo ARTDIR OUTDIR
//       renders the control from ARTDIR's bitmaps at the positions 0, 250 and
//       999, open and locked, on the main window's green, as PNGs in OUTDIR,
//       and all six side by side at double size in potmeter-sheet.png; with
//       QT_SCALE_FACTOR=2 the control draws from the @2x bitmaps
//
// Without a display, run it with QT_QPA_PLATFORM=offscreen.
#include "HelicalPotmeter.h"
#include "PotmeterArt.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextStream>

#include <exception>

namespace {

bool Save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    QTextStream(stderr) << "potmeter-art: cannot write " << path << '\n';
    return false;
}

int WriteArt(const QDir &out)
{
    for (const int scale : {1, 2}) {
        // Qt's name for a picture drawn at twice the size.
        const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
        const bool saved =
            Save(potmeterart::Bezel(scale), out.filePath(QStringLiteral("Alap03") + suffix)) &&
            Save(potmeterart::Dial(scale), out.filePath(QStringLiteral("DIAL40") + suffix)) &&
            Save(potmeterart::Lever(false, scale),
                 out.filePath(QStringLiteral("LOCK1") + suffix)) &&
            Save(potmeterart::Lever(true, scale), out.filePath(QStringLiteral("LOCK2") + suffix));
        if (!saved)
            return 1;
    }
    return 0;
}

int WriteDemo(const QDir &art, const QDir &out)
{
    const int positions[] = {0, 250, 999};
    const int scale = 2;
    QImage sheet(3 * 220 * scale, 2 * 220 * scale, QImage::Format_RGB32);
    QPainter sheetPainter(&sheet);
    for (int row = 0; row < 2; ++row) {
        const bool locked = row == 1;
        for (int column = 0; column < 3; ++column) {
            THelicalPotmeter potmeter(nullptr, art.absolutePath() + QLatin1Char('/'));
            potmeter.SetBackground(potmeterart::WindowGreen);
            potmeter.SetPosition(positions[column]);
            potmeter.SetLocked(locked);
            const QImage shot = potmeter.grab().toImage();
            const QString name =
                QStringLiteral("potmeter-%1-%2.png")
                    .arg(positions[column])
                    .arg(locked ? QStringLiteral("locked") : QStringLiteral("open"));
            if (!Save(shot, out.filePath(name)))
                return 1;
            sheetPainter.drawImage(
                QRect(column * 220 * scale, row * 220 * scale, 220 * scale, 220 * scale), shot);
        }
    }
    sheetPainter.end();
    return Save(sheet, out.filePath(QStringLiteral("potmeter-sheet.png"))) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-')))
            return WriteArt(QDir(arguments[0]));
        if (arguments.size() == 3 && arguments[0] == QLatin1String("--demo"))
            return WriteDemo(QDir(arguments[1]), QDir(arguments[2]));
    } catch (const std::exception &error) {
        QTextStream(stderr) << "potmeter-art: " << error.what() << '\n';
        return 1;
    }
    QTextStream(stderr) << "usage: potmeter-art OUTDIR\n"
                           "       potmeter-art --demo ARTDIR OUTDIR\n";
    return 2;
}
