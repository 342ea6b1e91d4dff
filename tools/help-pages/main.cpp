// help-pages: renders Tervalo's two help pages into the pictures that the help
// window shows, each also at twice the size for high-resolution screens.
//
//   src/resources/help/elmelet.html   -> src/resources/help/theory.png     (688 x 2469)
//                                        src/resources/help/theory@2x.png  (1376 x 4938)
//   src/resources/help/hasznalat.html -> src/resources/help/usage.png      (688 x 2045)
//                                        src/resources/help/usage@2x.png   (1376 x 4090)
//
// The pages are Qt rich text (the HTML subset QTextDocument understands) and
// may be edited freely. Their figures, one file each (Figures.h), are referred
// to in the pages as <img src="abra:NAME">. Each page is laid out 688 pixels
// wide and padded with white to its nominal height; a page whose text needs
// more rows is made taller (the help window scrolls any height above 825 rows)
// and a warning says so.
//
// The @2x picture is the same page: laid out in the same logical pixels, so its
// lines break where the 1x page's do, and painted at device pixel ratio 2 into
// a picture exactly twice as wide and tall, with every figure drawn at ratio 2
// (the window and the knob render themselves at that ratio).
//
// The figures that show the program are the program: the main window and the
// discriminator knob render themselves, the window after a measurement that
// its own handlers run. The spectrum figure replays the same measurement with
// the engine, so it shows the counts tervalo-sim gives for
// start:u238:10:0:3000.
//
// Regenerate after editing a page or a figure, or after a change to the
// window, the knob or the engine that the figures show, from the repository
// root:
//
//   cmake --build build --target help-pages
//   build/tools/help-pages/help-pages src/resources/help src/resources/help
//
// then look at the two pictures and commit them with the sources. The build
// never runs this tool; it only compiles the committed pictures into the
// program (src/resources/CMakeLists.txt).

#include "DialogLook.h"
#include "FigureKit.h"
#include "Figures.h"

#include "MessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace helppages;

constexpr int PageWidth = 688;
constexpr int MinimumHeight = 826; // the help window shows 825 rows at a time
constexpr int MaximumHeight = 4000;
constexpr int BodyPixelSize = 13;
constexpr double PageMargin = 20.0;

struct PageJob
{
    const char *source;
    const char *target;
    int height; // nominal height in pixels
};

const PageJob Pages[] = {
    {"elmelet.html", "theory.png", 2469},
    {"hasznalat.html", "usage.png", 2045},
};

void Fail(const QString &message)
{
    std::fprintf(stderr, "help-pages: %s\n", qPrintable(message));
}

bool ReadText(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Names of all images the document refers to, in document order.
QStringList ImageNames(const QTextDocument &doc)
{
    QStringList names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    }
    return names;
}

// Lays out one page and paints it into a picture PageWidth logical pixels
// wide and at least nominalHeight tall, at pixelRatio, the ratio its figures
// are drawn at. Returns a null image on failure.
QImage RenderPage(const QString &html, const QMap<QString, QImage> &figures, int pixelRatio,
                  int nominalHeight, int &contentHeight)
{
    // Lay out in logical pixels against a 1x picture of the final kind, so
    // that the font metrics of the layout and of the painting agree and the
    // 2x page breaks its lines where the 1x page does.
    QImage probe(PageWidth, 16, QImage::Format_RGB32);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&probe);
    doc.setDefaultFont(SansFont(BodyPixelSize));
    doc.setDocumentMargin(PageMargin);
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    doc.setHtml(html);
    doc.setTextWidth(PageWidth);

    bool ok = true;
    for (const QString &name : ImageNames(doc)) {
        if (!figures.contains(name)) {
            Fail(QStringLiteral("the page refers to an unknown figure \"%1\"").arg(name));
            ok = false;
        }
    }
    if (!ok)
        return {};

    contentHeight = int(std::ceil(doc.size().height()));
    const int height = std::max({nominalHeight, contentHeight, MinimumHeight});
    if (height > MaximumHeight) {
        Fail(QStringLiteral("the page needs %1 rows; shorten it").arg(height));
        return {};
    }

    QImage page(PageWidth * pixelRatio, height * pixelRatio, QImage::Format_RGB32);
    page.setDevicePixelRatio(pixelRatio);
    page.fill(Qt::white);
    QPainter painter(&page);
    PreparePainter(painter);
    doc.drawContents(&painter);
    painter.end();
    page.setDotsPerMeterX(probe.dotsPerMeterX() * pixelRatio);
    page.setDotsPerMeterY(probe.dotsPerMeterY() * pixelRatio);
    return page;
}

void WarnOfMissingFonts()
{
    for (const char *family : {"Liberation Sans", "Liberation Sans Narrow"}) {
        if (!QFontDatabase::families().contains(QLatin1String(family)))
            Fail(QStringLiteral("warning: font \"%1\" is not installed; the pictures will differ")
                     .arg(QLatin1String(family)));
    }
}

// Every figure by its name at pixelRatio; false when the window raised a
// message box while the figures were made, which means a figure is not what
// its page describes.
bool MakeFigures(int pixelRatio, QMap<QString, QImage> &figures)
{
    bool complained = false;
    tervalo::SetMessageHandler([&complained](const tervalo::MessageRequest &request) {
        Fail(QStringLiteral("the window showed \"%1\": %2").arg(request.Caption, request.Text));
        complained = true;
        return tervalo::MessageAnswer::Ok;
    });
    figures = DrawAllFigures(pixelRatio);
    tervalo::SetMessageHandler({});
    return !complained;
}

// False, with a message, unless every 2x figure is exactly twice its 1x
// figure: only then does the 2x page place it in the same logical box.
bool FiguresDoubled(const QMap<QString, QImage> &single, const QMap<QString, QImage> &doubled)
{
    bool ok = true;
    for (auto it = single.cbegin(); it != single.cend(); ++it) {
        const QImage twice = doubled.value(it.key());
        if (twice.size() != it.value().size() * 2 || twice.devicePixelRatio() != 2.0) {
            Fail(
                QStringLiteral("the 2x figure \"%1\" is %2 x %3 at ratio %4, its 1x figure %5 x %6")
                    .arg(it.key())
                    .arg(twice.width())
                    .arg(twice.height())
                    .arg(twice.devicePixelRatio())
                    .arg(it.value().width())
                    .arg(it.value().height()));
            ok = false;
        }
    }
    return ok;
}

// "theory.png" at ratio 2 is "theory@2x.png", the name Qt looks for.
QString TargetName(const char *target, int pixelRatio)
{
    QString name = QLatin1String(target);
    if (pixelRatio != 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(pixelRatio));
    return name;
}

bool SavePage(const QImage &page, const QString &target)
{
    if (!page.save(target, "PNG", 0)) { // 0: strongest compression
        Fail(QStringLiteral("cannot write %1").arg(target));
        return false;
    }
    return true;
}

// Renders the page once from each set of figures, by pixel ratio, and writes
// each picture beside the others.
bool RenderPageFiles(const PageJob &job, const QMap<int, QMap<QString, QImage>> &figuresByRatio,
                     const QDir &sourceDir, const QDir &outputDir)
{
    QString html;
    if (!ReadText(sourceDir.filePath(QLatin1String(job.source)), html))
        return false;
    QSize logicalSize;
    for (auto it = figuresByRatio.cbegin(); it != figuresByRatio.cend(); ++it) {
        const int pixelRatio = it.key();
        int contentHeight = 0;
        const QImage page = RenderPage(html, it.value(), pixelRatio, job.height, contentHeight);
        if (page.isNull()) {
            Fail(QStringLiteral("%1 not rendered").arg(QLatin1String(job.source)));
            return false;
        }
        const QString target = outputDir.filePath(TargetName(job.target, pixelRatio));
        if (logicalSize.isEmpty())
            logicalSize = page.size();
        if (page.size() != logicalSize * pixelRatio) {
            Fail(QStringLiteral("%1 is %2 x %3, not %4 times %5 x %6")
                     .arg(target)
                     .arg(page.width())
                     .arg(page.height())
                     .arg(pixelRatio)
                     .arg(logicalSize.width())
                     .arg(logicalSize.height()));
            return false;
        }
        if (!SavePage(page, target))
            return false;
        std::printf("%s: %d x %d (text %d rows, %+d to the nominal %d)\n", qPrintable(target),
                    page.width(), page.height(), contentHeight, job.height - contentHeight,
                    job.height);
        if (page.height() != job.height * pixelRatio)
            Fail(QStringLiteral("warning: %1 is %2 rows instead of %3")
                     .arg(TargetName(job.target, pixelRatio))
                     .arg(page.height())
                     .arg(job.height * pixelRatio));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The look the program's main() gives itself, so that its window and knob
    // look in the figures as they do on the contestants' screens.
    tervalo::ApplyProgramLook();

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: help-pages SOURCE_DIR OUTPUT_DIR\n"
                             "  renders SOURCE_DIR/elmelet.html and hasznalat.html into\n"
                             "  OUTPUT_DIR/theory.png and usage.png, and at twice the size\n"
                             "  into OUTPUT_DIR/theory@2x.png and usage@2x.png\n");
        return 2;
    }
    const QDir sourceDir(args.at(1));
    const QDir outputDir(args.at(2));
    if (!outputDir.exists()) {
        Fail(QStringLiteral("output directory %1 does not exist").arg(outputDir.path()));
        return 1;
    }
    WarnOfMissingFonts();

    QMap<int, QMap<QString, QImage>> figuresByRatio;
    for (int pixelRatio : {1, 2}) {
        if (!MakeFigures(pixelRatio, figuresByRatio[pixelRatio]))
            return 1;
    }
    if (!FiguresDoubled(figuresByRatio[1], figuresByRatio[2]))
        return 1;

    int status = 0;
    for (const PageJob &job : Pages) {
        if (!RenderPageFiles(job, figuresByRatio, sourceDir, outputDir))
            status = 1;
    }
    return status;
}
