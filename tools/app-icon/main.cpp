// app-icon: draws Tervalo's application icon, a pulse-height spectrum with two
// alpha lines and their low-energy tails on a dark screen, in the sizes of the
// desktop's hicolor icon theme.
//
//   app-icon OUTDIR
//       writes tervalo-16.png, -22, -24, -32, -48, -64, -128 and -256 into
//       OUTDIR (the program's copies live in src/resources/icons/)
//
// Without a display, run it with QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

const int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon is drawn on a 256 × 256 canvas and scaled down.
constexpr double Canvas = 256.0;

// A line of the spectrum: a Gaussian core at channel Centre with an
// exponential tail towards lower channels, as a detector draws alpha lines.
struct Line
{
    double Centre;
    double Height;
    double Width;
    double Tail;
};

const Line Lines[] = {{0.38, 0.55, 0.034, 0.07}, {0.68, 0.90, 0.032, 0.07}};

double Counts(double x)
{
    double counts = 0.04 * std::exp(-3.0 * x); // background falling with energy
    for (const Line &line : Lines) {
        const double offset = x - line.Centre;
        const double core = std::exp(-0.5 * offset * offset / (line.Width * line.Width));
        const double tail = offset < 0 ? 0.25 * std::exp(offset / line.Tail) : 0.0;
        counts += line.Height * std::max(core, tail);
    }
    return counts;
}

// The spectrum's outline from the left to the right edge of the plot area.
QPainterPath SpectrumPath(const QRectF &plot, bool closed)
{
    QPainterPath path;
    const int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        const double x = double(i) / steps;
        const QPointF point(plot.left() + x * plot.width(),
                            plot.bottom() - Counts(x) * plot.height());
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    if (closed) {
        path.lineTo(plot.bottomRight());
        path.lineTo(plot.bottomLeft());
        path.closeSubpath();
    }
    return path;
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Canvas, size / Canvas);
    // Small icons keep only the screen and the curve, drawn thicker.
    const bool small = size <= 24;

    const QRectF screen(8, 8, 240, 240);
    QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
    glass.setColorAt(0.0, QColor(0x1d, 0x3a, 0x4f));
    glass.setColorAt(1.0, QColor(0x0b, 0x18, 0x24));
    painter.setPen(QPen(QColor(0x5c, 0x7a, 0x8c), small ? 12 : 6));
    painter.setBrush(glass);
    painter.drawRoundedRect(screen, 36, 36);

    const QRectF plot(36, 40, 188, 172);
    if (!small) {
        painter.setPen(QPen(QColor(0x2f, 0x55, 0x6b), 3));
        for (int i = 1; i < 4; ++i) {
            const double y = plot.bottom() - i * plot.height() / 4;
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        painter.setPen(QPen(QColor(0xa8, 0xc4, 0xd0), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        painter.drawLine(plot.bottomLeft(), plot.topLeft());
    }

    QLinearGradient fill(plot.topLeft(), plot.bottomLeft());
    fill.setColorAt(0.0, QColor(0xff, 0xc8, 0x3d, 230));
    fill.setColorAt(1.0, QColor(0xff, 0x7a, 0x1a, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(SpectrumPath(plot, true));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(0xff, 0xe6, 0x9a), small ? 16 : 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(SpectrumPath(plot, false));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: app-icon OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : Sizes) {
        const QString path = out.filePath(QStringLiteral("tervalo-%1.png").arg(size));
        if (!Icon(size).save(path)) {
            QTextStream(stderr) << "app-icon: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
