// help-pages: renders Tervalo's two help pages into the pictures that the help
// window shows.
//
//   src/resources/help/elmelet.html   -> src/resources/help/theory.png  (688 x 2469)
//   src/resources/help/hasznalat.html -> src/resources/help/usage.png   (688 x 2045)
//
// The pages are Qt rich text (the HTML subset QTextDocument understands) and
// may be edited freely. Their figures, one file each (Figures.h), are referred
// to in the pages as <img src="abra:NAME">. Each page is laid out 688 pixels
// wide and padded with white to its nominal height; a page whose text needs
// more rows is made taller (the help window scrolls any height above 825 rows)
// and a warning says so.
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

// Lays out one page and paints it into a picture PageWidth wide and at least
// nominalHeight tall. Returns a null image on failure.
QImage RenderPage(const QString &html, const QMap<QString, QImage> &figures, int nominalHeight,
                  int &contentHeight)
{
    // Lay out against a picture of the final kind, so that the font metrics of
    // the layout and of the painting agree.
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

    QImage page(PageWidth, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(probe.dotsPerMeterX());
    page.setDotsPerMeterY(probe.dotsPerMeterY());
    page.fill(Qt::white);
    QPainter painter(&page);
    PreparePainter(painter);
    doc.drawContents(&painter);
    painter.end();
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

// Every figure by its name; false when the window raised a message box while
// the figures were made, which means a figure is not what its page describes.
bool MakeFigures(QMap<QString, QImage> &figures)
{
    bool complained = false;
    tervalo::SetMessageHandler([&complained](const tervalo::MessageRequest &request) {
        Fail(QStringLiteral("the window showed \"%1\": %2").arg(request.Caption, request.Text));
        complained = true;
        return tervalo::MessageAnswer::Ok;
    });
    figures = DrawAllFigures();
    tervalo::SetMessageHandler({});
    return !complained;
}

bool RenderPageFile(const PageJob &job, const QMap<QString, QImage> &figures, const QDir &sourceDir,
                    const QDir &outputDir)
{
    QString html;
    if (!ReadText(sourceDir.filePath(QLatin1String(job.source)), html))
        return false;
    int contentHeight = 0;
    const QImage page = RenderPage(html, figures, job.height, contentHeight);
    if (page.isNull()) {
        Fail(QStringLiteral("%1 not rendered").arg(QLatin1String(job.source)));
        return false;
    }
    const QString target = outputDir.filePath(QLatin1String(job.target));
    if (!page.save(target, "PNG", 0)) { // 0: strongest compression
        Fail(QStringLiteral("cannot write %1").arg(target));
        return false;
    }
    std::printf("%s: %d x %d (text %d rows, %+d to the nominal %d)\n", qPrintable(target),
                page.width(), page.height(), contentHeight, job.height - contentHeight, job.height);
    if (page.height() != job.height)
        Fail(QStringLiteral("warning: %1 is %2 rows instead of %3")
                 .arg(QLatin1String(job.target))
                 .arg(page.height())
                 .arg(job.height));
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
                             "  OUTPUT_DIR/theory.png and usage.png\n");
        return 2;
    }
    const QDir sourceDir(args.at(1));
    const QDir outputDir(args.at(2));
    if (!outputDir.exists()) {
        Fail(QStringLiteral("output directory %1 does not exist").arg(outputDir.path()));
        return 1;
    }
    WarnOfMissingFonts();

    QMap<QString, QImage> figures;
    if (!MakeFigures(figures))
        return 1;

    int status = 0;
    for (const PageJob &job : Pages) {
        if (!RenderPageFile(job, figures, sourceDir, outputDir))
            status = 1;
    }
    return status;
}
