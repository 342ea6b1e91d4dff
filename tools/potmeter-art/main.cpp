// potmeter-art: draws the helical potentiometer's four bitmaps, and shows how
// the control looks with them.
//
//   potmeter-art OUTDIR
//       writes Alap03.bmp, DIAL40.bmp, LOCK1.bmp and LOCK2.bmp into OUTDIR
//       (the program's copies live in src/resources/potmeter/)
//   potmeter-art --demo ARTDIR OUTDIR
//       renders the control from ARTDIR's bitmaps at the positions 0, 250 and
//       999, open and locked, on the main window's green, as PNGs in OUTDIR,
//       and all six side by side at double size in potmeter-sheet.png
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
    const bool saved = Save(potmeterart::Bezel(), out.filePath(QStringLiteral("Alap03.bmp"))) &&
                       Save(potmeterart::Dial(), out.filePath(QStringLiteral("DIAL40.bmp"))) &&
                       Save(potmeterart::Lever(false), out.filePath(QStringLiteral("LOCK1.bmp"))) &&
                       Save(potmeterart::Lever(true), out.filePath(QStringLiteral("LOCK2.bmp")));
    return saved ? 0 : 1;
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
