// The main window's two exports: the spectrum as a text file and the window
// as a JPEG picture, their shared save dialog, and their errors.

#include "JpegEncoder.h"
#include "Main.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "QtFixtures.h"
#include "SaveDialog.h"
#include "TestWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include <jerror.h>

using namespace tervalo;

namespace {

using Answer = std::function<bool(SaveDialog &)>;
using Counts = QMap<int, double>; // channel and count, where not zero

// What stands in an export's way besides its target.
enum Situation
{
    // Plain means the target path alone decides the outcome. NoFileLeft runs the export under a
    // NoFreeFile, so no descriptor can be opened. PictureRefused sets the form's RefusablePicture,
    // and the test then expects the JPEG error message and an empty file left behind.
    Plain,
    NoFileLeft,
    PictureRefused
};

using TestForm = TestWindow;

// Builds a SaveAnswer that accepts the dialog with the given path, as a contestant picking it
// would. A filterIndex of 0 or less leaves the dialog's remembered FilterIndex untouched, so a
// later showing can check that it survived.
Answer Choose(const QString &path, int filterIndex = 0)
{
    // Path and index are captured by value because the answer is stored in form.SaveAnswer and
    // runs later, inside the export, after Choose has returned.
    return [path, filterIndex](SaveDialog &dialog) {
        dialog.FileName = path;
        if (filterIndex > 0)
            dialog.FilterIndex = filterIndex;
        // True stands for Save. An empty Answer, as in the cancelled row of
        // textFilterOnlyDuringTheTextExport, stands for Cancel.
        return true;
    };
}

// QVERIFY returns only from this helper. A failed open does not stop the calling test, which then
// fails later on the file's content.
void WriteAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// What the chart shows, as the text file should hold it. QString::asprintf
// formats in the C locale whatever the user's.
QByteArray ExpectedText(const TForm1 &form)
{
    // Builds one CRLF-terminated line per channel 0..4095: the channel right-aligned in 5 columns,
    // a comma, then the count with three decimals in 12 columns. Channel 7 with 153 gives "    7,
    // 153.000", which is 18 characters plus CR LF, or 20 bytes. So 4096 lines make 81920 bytes.
    QByteArray text;
    for (int channel = 0; channel < 4096; ++channel)
        text += QString::asprintf("%5d,%12.3f\r\n", channel, form.Chart1->Y(0, channel)).toLatin1();
    return text;
}

// Everything an export must leave as it was.
struct ShownState
{
    // Compared whole, so an export that changed any channel's count would show.
    Spectrum Histogram;
    // Series 0 of the chart, one value per point, filled in the constructor.
    std::vector<double> Chart;
    std::int64_t TotalCounts;
    // Catches an export that advanced the acquisition or restarted it.
    std::int64_t TickCount;
    int RoiLow;
    int RoiHigh;
    int CursorChannel;
    bool Running;

    // Snapshots the form at construction. Later ShownState(form) == before compares a fresh
    // snapshot against it.
    explicit ShownState(const TForm1 &form)
        : Histogram(form.Histogram()), TotalCounts(form.TotalCounts()), TickCount(form.TickCount()),
          RoiLow(form.RoiLow()), RoiHigh(form.RoiHigh()), CursorChannel(form.CursorChannel()),
          Running(form.Running())
    {
        // Reads up to PointCount(0), so a change in the number of points also breaks equality.
        for (int channel = 0; channel < form.Chart1->PointCount(0); ++channel)
            Chart.push_back(form.Chart1->Y(0, channel));
    }

    // Every field takes part. The tests use this after each export to show that saving left the
    // display and the measurement untouched.
    bool operator==(const ShownState &other) const
    {
        return Histogram == other.Histogram && Chart == other.Chart &&
               TotalCounts == other.TotalCounts && TickCount == other.TickCount &&
               RoiLow == other.RoiLow && RoiHigh == other.RoiHigh &&
               CursorChannel == other.CursorChannel && Running == other.Running;
    }
};

// Lowers the limit of open files so that no further file can be opened, and
// restores it when it goes.
class NoFreeFile
{
public:
    // dup(0) returns the lowest free descriptor number. With the soft limit set to that number,
    // any new descriptor would have to lie at or above the limit, so every open fails. The text
    // export reports this as "Too many open files.".
    NoFreeFile()
    {
        // Keeps both the soft and the hard limit for the destructor.
        getrlimit(RLIMIT_NOFILE, &m_previous);
        // All descriptors below the lowest free one are in use.
        const int lowestFree = dup(0);
        // The duplicate is closed at once. Its number is free again but now lies exactly at the
        // new limit.
        close(lowestFree);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft limit back without privileges.
        limit.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Runs at the closing brace of the block in exportErrorsGoToTheErrorBox, before the test reads
    // messages or writes the good file.
    ~NoFreeFile() { setrlimit(RLIMIT_NOFILE, &m_previous); }

private:
    rlimit m_previous{};
};

// The parts of a JPEG stream's headers that tell how it was made.
struct JpegHeaders
{
    // Set when an APP0 segment's body starts with the five bytes "JFIF" and its terminating zero.
    bool Jfif = false;
    int FrameMarker = 0; // 0xC0 for baseline sequential
    // Sample precision in bits; the test expects 8.
    int Precision = 0;
    int Width = 0;
    int Height = 0;
    // Component count from the frame header; 3 for a colour picture.
    int Components = 0;
    QList<int> LuminanceTable; // in zigzag order, as stored
};

// Walks the marker segments after the start marker. Each segment is FF, a marker byte, a two-byte
// big-endian length that counts itself but not the marker, then the body. The walk stops at the
// start of scan, at a byte that is not FF, or at the end of the data. A stream not starting with
// FF D8 yields all defaults.
JpegHeaders ReadHeaders(const QByteArray &data)
{
    JpegHeaders headers;
    // Reads past the end as 0, so a truncated segment gives zeros instead of reading outside the
    // array.
    const auto byte = [&data](int i) { return i < data.size() ? int(quint8(data[i])) : 0; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return headers;
    // i + 4 <= size keeps the marker and both length bytes inside the data before they are read.
    for (int i = 2; i + 4 <= data.size() && byte(i) == 0xFF;) {
        const int marker = byte(i + 1);
        // Big-endian: the bytes 0x00 0x11 give a length of 17.
        const int length = byte(i + 2) * 256 + byte(i + 3);
        const int body = i + 4;
        if (marker == 0xDA) // start of scan: the headers are over
            break;
        // The five-byte comparison includes the zero after "JFIF", so a longer tag such as "JFIFX"
        // does not match.
        if (marker == 0xE0)
            headers.Jfif = data.mid(body, 5) == QByteArray("JFIF", 5);
        // The first body byte holds the precision in its high nibble and the table id in its low
        // nibble, so 0 selects an 8-bit table 0. Its 64 entries are the bytes that follow.
        if (marker == 0xDB && byte(body) == 0) // 8-bit table 0
            for (int k = 0; k < 64; ++k)
                headers.LuminanceTable.append(byte(body + 1 + k));
        // Frame headers are C0..CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning). Only the first one found is kept.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC && headers.FrameMarker == 0) {
            headers.FrameMarker = marker;
            headers.Precision = byte(body);
            // The frame header stores the height before the width.
            headers.Height = byte(body + 1) * 256 + byte(body + 2);
            headers.Width = byte(body + 3) * 256 + byte(body + 4);
            headers.Components = byte(body + 5);
        }
        // Skips the two marker bytes and the length-counted rest. A length of 16 at i = 2 moves i
        // to 20.
        i += 2 + length;
    }
    return headers;
}

// The mean difference per colour value of two pictures of one size.
double MeanDifference(const QImage &a, const QImage &b)
{
    // Both pictures are brought to three bytes per pixel so their rows compare byte by byte. The
    // caller must pass equal sizes, because y's rows are read with x's bounds.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width() * 3; ++column)
            sum += std::abs(int(x.constScanLine(row)[column]) - int(y.constScanLine(row)[column]));
    // Divides by the number of colour values. For a 2x1 picture with one value off by 6, the
    // result is 6 / 6 = 1.
    return sum / (double(x.width()) * x.height() * 3);
}

// Answers the next modal file dialog from inside its event loop; what the
// answer leaves open is cancelled, so no test waits on the dialog.
void AnswerFileDialog(std::function<void(QFileDialog *)> answer, int attempts = 200)
{
    // The first try is queued with no delay, so it runs as soon as the dialog's modal loop
    // processes events. Each retry waits 10 ms, giving up unanswered after 200 retries, about two
    // seconds.
    QTimer::singleShot(attempts == 200 ? 0 : 10, qApp, [answer, attempts] {
        // activeModalWidget is the file dialog only once its exec has shown it. Until then the
        // cast gives null and the lambda tries again.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0)
                AnswerFileDialog(answer, attempts - 1);
            return;
        }
        answer(dialog);
        // Rejecting whatever is still open makes Execute return. In saveDialogListsFilesReadably
        // this is how the dialog closes, so Execute returns false there.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Returns the texts in order, or an empty list for a null combo. A missing fileTypeCombo then
// fails the QCOMPARE instead of crashing.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Runs a short measurement so that the chart and Histogram hold counts.
void Measure(TestForm &form)
{
    // Edit10 holds the preset time, and Edit10Exit takes it as if the box were left. BitBtn1Click
    // runs the measurement to that preset before returning; textExportDuringAMeasurement finds 10
    // ticks after it.
    form.Edit10->setText(QStringLiteral("1"));
    form.Edit10Exit();
    form.BitBtn1Click();
}

} // namespace

class ExportTest : public QObject
{
    Q_OBJECT

private:
    // Both live in optionals so init can build a new pair for every test function and cleanup can
    // destroy them. Tests count and inspect the recorded Messages.
    std::optional<MessageRecorder> m_recorder;
    std::optional<QTemporaryDir> m_directory; // a fresh one for each test

    // A name in the test's directory; an absolute path stays as it is.
    QString InDirectory(const QString &name) const
    {
        // Only a leading slash marks a path as absolute. So "/dev/full" passes unchanged, while
        // "nincs/x.txt" lands inside the test directory.
        return name.startsWith(QLatin1Char('/')) ? name : m_directory->filePath(name);
    }

private slots:
    void init()
    {
        // QTemporaryDir removes itself with its contents when reset in cleanup, so no test sees
        // another's files.
        m_directory.emplace();
        QVERIFY(m_directory->isValid());
        m_recorder.emplace();
    }

    void cleanup()
    {
        m_recorder.reset();
        m_directory.reset();
    }

    void textExportWritesTheChartSeries_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<bool>("commaLocale");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("size");
        // With no counts every channel reads 0.000, giving 4096 lines of 20 bytes.
        QTest::newRow("before any measurement")
            << Counts{} << false << 0 << QByteArray("    0,       0.000") << 81920;
        // Channel 4096 lies past the written range 0..4095. Channel 100's 99999999.000 is exactly
        // 12 characters, so the size stays 81920.
        QTest::newRow("the chart's counts, not Histogram, and not channel 4096")
            << Counts{{7, 153}, {4095, 12}, {4096, 99999}, {100, 99999999}} << false << 4095
            << QByteArray(" 4095,      12.000") << 81920;
        // 123456789.000 is 13 characters, one past the 12-column field. The file grows by exactly
        // one byte, to 81921.
        QTest::newRow("a count past 99999999 widens its line")
            << Counts{{5, 123456789}} << false << 5 << QByteArray("    5,123456789.000") << 81921;
        // In this row only the locale differs. The expected line still has a decimal point.
        QTest::newRow("a decimal comma locale") << Counts{{7, 153}, {1234, 56789}} << true << 7
                                                << QByteArray("    7,     153.000") << 81920;
    }

    void textExportWritesTheChartSeries()
    {
        QFETCH(Counts, counts);
        QFETCH(bool, commaLocale);
        QFETCH(int, channel);
        QFETCH(QByteArray, line);
        QFETCH(int, size);
        TestForm form;
        // Counts go into the chart series only, never into the histogram, so a file matching them
        // must come from the chart.
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            form.Chart1->SetY(0, count.key(), count.value());
        const QString path = InDirectory(QStringLiteral("spektrum.txt"));
        // The 100000 filler bytes exceed the 81920 written, so a file that was not truncated would
        // fail the size check.
        WriteAll(path, QByteArray(100000, 'x')); // an older, longer file is replaced
        form.SaveAnswer = Choose(path);
        // Computed before the export from what the chart shows, which the export must not change.
        const QByteArray expected = ExpectedText(form);
        const ShownState before(form);

        {
            // Lives only for the export: it is destroyed at the closing brace, before the file is
            // read and compared.
            std::optional<QtCommaLocales> locales;
            if (commaLocale)
                locales.emplace();
            // The whole export, including the call to SaveAnswer, runs inside trigger().
            form.Mentsfjlknt1->trigger();
        }

        QVERIFY(m_recorder->Messages.isEmpty());
        QVERIFY(ShownState(form) == before);
        const QByteArray text = ReadFile(path);
        QCOMPARE(text.size(), size);
        // Splitting on LF leaves each line's CR, hence the '\r' added to the expected line.
        // value() gives an empty array for an index past the end.
        QCOMPARE(text.split('\n').value(channel), line + '\r');
        QCOMPARE(text, expected);
    }

    void textFilterOnlyDuringTheTextExport_data()
    {
        QTest::addColumn<QString>("target"); // empty: cancelled
        QTest::addColumn<bool>("fails");
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("written") << QStringLiteral("spektrum.txt") << false;
        QTest::newRow("failed") << QStringLiteral("/dev/full") << true;
    }

    void textFilterOnlyDuringTheTextExport()
    {
        QFETCH(QString, target);
        QFETCH(bool, fails);
        TestForm form;
        // With the program directory set and the form activated, the contestant folder checked
        // below is its "42" subfolder.
        form.SetProgramDir(m_directory->path() + QLatin1Char('/'));
        form.FormActivate();
        const QString contestantDir = m_directory->path() + QStringLiteral("/42");
        // An empty Answer cancels the text export. "/dev/full" stays absolute and makes both text
        // exports fail.
        const Answer text = target.isEmpty() ? Answer() : Choose(InDirectory(target));
        const QString picture = InDirectory(QStringLiteral("ablak.jpg"));

        // Before any export, the shared dialog is set up for pictures with filter index 1.
        QCOMPARE(form.SaveDialog1.Filter, SaveDialog::ImageFilter);
        QCOMPARE(form.SaveDialog1.FilterIndex, 1);
        form.SaveAnswer = text;
        form.Mentsfjlknt1->trigger();
        // The picture is saved with filter index 2. Both the index and its file name must reach
        // the second text showing.
        form.SaveAnswer = Choose(picture, 2);
        form.Mentskpknt1->trigger();
        form.SaveAnswer = text;
        form.Mentsfjlknt1->trigger();

        // One entry per dialog shown, in order: text, picture, text.
        QCOMPARE(form.Showings.size(), 3);
        const SaveDialog &firstText = form.Showings[0];
        const SaveDialog &image = form.Showings[1];
        const SaveDialog &secondText = form.Showings[2];
        QCOMPARE(firstText.Filter, SaveDialog::TextFilter);
        // Before any picture, the spectrum is offered the contestant's
        // folder, which stays the picture's to set.
        QCOMPARE(firstText.InitialDir, contestantDir);
        QCOMPARE(image.Filter, SaveDialog::ImageFilter);
        QCOMPARE(image.InitialDir, contestantDir);
        QCOMPARE(secondText.Filter, SaveDialog::TextFilter);
        QCOMPARE(secondText.InitialDir, contestantDir);
        // The second text showing gets the picture's remembered name and index. Only the filter is
        // swapped for the text export.
        QCOMPARE(secondText.FileName, picture);
        QCOMPARE(secondText.FilterIndex, 2);
        for (const SaveDialog &showing : form.Showings)
            QCOMPARE(showing.DefaultExt, QStringLiteral(".jpg"));
        // After all three exports, whatever their outcome, the shared dialog is left on the image
        // filter.
        QCOMPARE(form.SaveDialog1.Filter, SaveDialog::ImageFilter);
        QCOMPARE(form.SaveDialog1.InitialDir, contestantDir);
        // In the failing row each of the two text exports reports once. The picture export in
        // between reports nothing.
        QCOMPARE(m_recorder->Messages.size(), fails ? 2 : 0);
    }

    void saveDialogOffersWhatItRemembers()
    {
        const QString older = InDirectory(QStringLiteral("older"));
        const QString contestantDir = InDirectory(QStringLiteral("42"));
        QVERIFY(QDir().mkpath(older) && QDir().mkpath(contestantDir));
        SaveDialog dialog;
        QCOMPARE(dialog.DefaultExt, QStringLiteral(".jpg"));
        dialog.Filter = SaveDialog::TextFilter;
        dialog.FilterIndex = 2;
        // With no InitialDir set, the dialog opens in the remembered name's folder, as checked in
        // the answer below.
        dialog.FileName = older + QStringLiteral("/regi.txt");

        bool answered = false;
        // The answer runs inside Execute's modal loop. A QVERIFY failing there leaves only the
        // lambda, which is why answered is checked afterwards.
        AnswerFileDialog([&](QFileDialog *shown) {
            auto *name = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(shown->acceptMode(), QFileDialog::AcceptSave);
            // Overwrite confirmation stays on.
            QVERIFY(!shown->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(shown->defaultSuffix(), QStringLiteral("jpg"));
            QCOMPARE(Items(shown->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))),
                     QStringList({QStringLiteral("Szövegfájlok (.txt)"),
                                  QStringLiteral("Minden fájl (*.*)")}));
            // FilterIndex counts from 1: index 2 selects the second filter, "Minden fájl".
            // Choosing the first below sets it to 1.
            QCOMPARE(shown->selectedNameFilter().left(11), QStringLiteral("Minden fájl"));
            QCOMPARE(QDir(shown->directory()), QDir(older));
            QCOMPARE(name->text(), QStringLiteral("regi.txt"));

            // A directory that does not exist keeps the dialog open.
            name->setText(InDirectory(QStringLiteral("nincs/uj")));
            // QFileDialog declares accept() protected, so it is called through QDialog. Virtual
            // dispatch still runs QFileDialog's own checks.
            static_cast<QDialog *>(shown)->accept();
            QVERIFY(shown->isVisible());
            // The missing directory is reported once through the message recorder, and the message
            // names it.
            QCOMPARE(m_recorder->Messages.size(), 1);
            QVERIFY(m_recorder->Messages[0].Text.contains(InDirectory(QStringLiteral("nincs"))));

            // A name without an extension gets the chosen pair's: a text
            // is not saved under the picture's default ".jpg".
            shown->selectNameFilter(shown->nameFilters().constFirst());
            // No extension is typed, so the text filter selected above supplies ".txt".
            name->setText(InDirectory(QStringLiteral("uj")));
            static_cast<QDialog *>(shown)->accept();
            answered = !shown->isVisible();
        });
        QVERIFY(dialog.Execute(nullptr));
        QVERIFY(answered);
        // The name gained ".txt", and FilterIndex follows the chosen first filter.
        QCOMPARE(dialog.FileName, InDirectory(QStringLiteral("uj.txt")));
        QCOMPARE(dialog.FilterIndex, 1);

        // The initial directory, once set, wins over the remembered name's.
        dialog.Filter = SaveDialog::ImageFilter;
        // Once set, InitialDir decides the opening folder, so the remembered "older" folder is no
        // longer used.
        dialog.InitialDir = contestantDir;
        AnswerFileDialog([&](QFileDialog *shown) {
            QCOMPARE(QDir(shown->directory()), QDir(contestantDir));
            auto *name = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The spectrum's name, offered as a picture's: Enter and "Igen"
            // must never write a picture into the spectrum.
            QCOMPARE(name->text(), QStringLiteral("uj.jpg"));
            QCOMPARE(Items(shown->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))),
                     QStringList({QStringLiteral("Képfájlok (*.jpg)"),
                                  QStringLiteral("Minden fájl (*.*)")}));
            // The picture keeps its ".jpg".
            name->setText(QStringLiteral("kep"));
            static_cast<QDialog *>(shown)->accept();
        });
        QVERIFY(dialog.Execute(nullptr));
        // The typed name "kep" lands in InitialDir and gains ".jpg" from the image filter.
        QCOMPARE(dialog.FileName, InDirectory(QStringLiteral("42/kep.jpg")));
        QCOMPARE(dialog.FilterIndex, 1);
    }

    // Each export offers the remembered name with its own kind's extension.
    void offeredNameHasTheExportsExtension_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("offered");
        const QString image = SaveDialog::ImageFilter;
        const QString text = SaveDialog::TextFilter;
        QTest::newRow("spectrum name for a picture") << image << "/tmp/42/ismerkedes.txt"
                                                     << "/tmp/42/ismerkedes.jpg";
        QTest::newRow("picture name for a spectrum") << text << "/tmp/42/ismeretlen.jpg"
                                                     << "/tmp/42/ismeretlen.txt";
        // The matching extension is recognised whatever its case and kept as it stands.
        QTest::newRow("own kind kept, its case too") << text << "/a/meres.TXT"
                                                     << "/a/meres.TXT";
        QTest::newRow("no extension") << image << "/a/kep"
                                      << "/a/kep.jpg";
        // Dots in folder names are not extensions. Only the last path element's dot counts, so
        // ".txt" is appended.
        QTest::newRow("dots in the folder") << text << "/a.b/c.d/meres"
                                            << "/a.b/c.d/meres.txt";
        QTest::newRow("only the last extension") << image << "/a/meres.2.txt"
                                                 << "/a/meres.2.jpg";
        // Nothing remembered offers nothing, not a bare extension.
        QTest::newRow("nothing remembered") << image << ""
                                            << "";
    }

    void offeredNameHasTheExportsExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, remembered);
        QFETCH(QString, offered);
        SaveDialog dialog;
        dialog.Filter = filter;
        dialog.FileName = remembered;
        QCOMPARE(dialog.OfferedName(), offered);
    }

    // The file list shows its dates in Hungarian whatever the desktop's
    // language, and opens with every column wide enough to be read.
    void saveDialogListsFilesReadably()
    {
        const QString folder = InDirectory(QStringLiteral("lista"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/egy_hosszabb_nevu_kep.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A fixed time, so the expected date text does not depend on when the test runs.
        const QDateTime modified(QDate(2026, 3, 15), QTime(14, 5));
        // setFileTime works only on an open file, hence the second open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // Recorded to show that the dialog gets its Hungarian dates without changing the
        // application's system locale.
        const QLocale desktop = QLocale::system();
        SaveDialog dialog;
        dialog.InitialDir = folder;
        bool listed = false;
        AnswerFileDialog([&](QFileDialog *shown) {
            auto *list = shown->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(list);
            QAbstractItemModel *model = list->model();
            // The file system model fills in asynchronously, so QTRY_COMPARE keeps the event loop
            // running until the single file appears.
            QTRY_COMPARE(model->rowCount(list->rootIndex()), 1);
            const QModelIndex name = model->index(0, 0, list->rootIndex());
            QCOMPARE(name.data().toString(), QStringLiteral("egy_hosszabb_nevu_kep.jpg"));
            // Column 3 is the modification date, shown in Hungarian short format.
            QCOMPARE(name.siblingAtColumn(3).data().toString(),
                     QLocale(QLocale::Hungarian).toString(modified, QLocale::ShortFormat));
            for (int column = 0; column < 4; ++column) {
                const QString shown = name.siblingAtColumn(column).data().toString();
                // Each of the four columns must be strictly wider than its text in the list's
                // font, so none opens truncated.
                QVERIFY2(list->header()->sectionSize(column) >
                             list->fontMetrics().horizontalAdvance(shown),
                         qPrintable(shown));
            }
            listed = true;
        });
        // The answer never accepts, so AnswerFileDialog rejects the dialog and Execute returns
        // false.
        QVERIFY(!dialog.Execute(nullptr));
        QVERIFY(listed);
        QCOMPARE(QLocale::system(), desktop);
    }

    void imageExportIsTheClientArea()
    {
        TestForm form;
        form.show();
        Measure(form);
        const ShownState before(form);
        const QString path = InDirectory(QStringLiteral("ablak.jpg"));
        // The 4 MiB of filler exceed the picture's size, so leftover bytes would break the
        // byte-for-byte comparison below.
        WriteAll(path, QByteArray(4 << 20, 'x')); // an older, longer file is replaced
        form.SaveAnswer = Choose(path);

        form.Mentskpknt1->trigger();

        QVERIFY(m_recorder->Messages.isEmpty());
        QVERIFY(ShownState(form) == before);
        const QByteArray data = ReadFile(path);
        const QImage clientArea = form.ClientArea();
        // The picture has the central widget's size, not the whole window's with its frame and
        // menu bar.
        QCOMPARE(clientArea.size(), QSize(1237, 601));
        QCOMPARE(clientArea.size(), form.centralWidget()->size());
        // Encoding the same pixels again must give the saved file byte for byte. The export
        // therefore writes the encoder's output unchanged.
        const JpegResult encoded = EncodeJpeg(clientArea.constBits(), clientArea.width(),
                                              clientArea.height(), int(clientArea.bytesPerLine()));
        QCOMPARE(data, QByteArray(reinterpret_cast<const char *>(encoded.Data.data()),
                                  qsizetype(encoded.Data.size())));

        const JpegHeaders headers = ReadHeaders(data);
        QVERIFY(headers.Jfif);
        QCOMPARE(headers.FrameMarker, 0xC0);
        QCOMPARE(headers.Precision, 8);
        QCOMPARE(headers.Components, 3);
        QCOMPARE(QSize(headers.Width, headers.Height), clientArea.size());
        // Quality 90 scales the standard luminance table to a fifth; its
        // first row, read through the zigzag order, is 3 2 2 3 5 8 10 12.
        QCOMPARE(headers.LuminanceTable.size(), 64);
        QList<int> firstRow;
        // Zigzag positions 0, 1, 5, 6, 14, 15, 27 and 28 hold row 0 of the 8x8 table, columns 0 to
        // 7.
        for (int zigzag : {0, 1, 5, 6, 14, 15, 27, 28})
            firstRow.append(headers.LuminanceTable[zigzag]);
        QCOMPARE(firstRow, QList<int>({3, 2, 2, 3, 5, 8, 10, 12}));

        // Decoded by Qt's own JPEG reader, independently of the encoder.
        const QImage decoded = QImage::fromData(data, "JPEG");
        QCOMPARE(decoded.size(), clientArea.size());
        // About 2 from the compression; a picture two pixels off gives over 10.
        QVERIFY2(MeanDifference(decoded, clientArea) < 4.0, "the picture is not the window");
    }

    void encoderReportsLibjpegsMessageNumber_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("error");
        // ErrorCode must carry libjpeg's own message number unchanged, and 0 for success.
        QTest::newRow("no columns") << QSize(0, 601) << int(JERR_EMPTY_IMAGE);
        QTest::newRow("no rows") << QSize(1237, 0) << int(JERR_EMPTY_IMAGE);
        QTest::newRow("wider than JPEG allows") << QSize(70000, 1) << int(JERR_IMAGE_TOO_BIG);
        // Random noise barely compresses, so a 640x480 picture gives far more than the 256 KiB
        // checked below.
        QTest::newRow("noise, far larger than the first buffer") << QSize(640, 480) << 0;
    }

    void encoderReportsLibjpegsMessageNumber()
    {
        QFETCH(QSize, size);
        QFETCH(int, error);
        // Packed RGB rows with no padding, so the stride passed is width * 3. A zero width or
        // height gives an empty buffer.
        std::vector<unsigned char> pixels(std::size_t(size.width()) * 3 *
                                          std::size_t(size.height()));
        // A fixed seed makes the noise the same on every run.
        QRandomGenerator noise(7);
        for (unsigned char &value : pixels)
            value = static_cast<unsigned char>(noise.bounded(256));

        const JpegResult result =
            EncodeJpeg(pixels.data(), size.width(), size.height(), size.width() * 3);

        QCOMPARE(result.ErrorCode, error);
        if (error != 0) {
            // A failed encoding returns no partial data.
            QVERIFY(result.Data.empty());
            return;
        }
        QVERIFY(result.Data.size() > 256 * 1024);
        const QImage decoded =
            QImage::fromData(result.Data.data(), int(result.Data.size()), "JPEG");
        QCOMPARE(decoded.size(), size);
    }

    void exportErrorsGoToTheErrorBox_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("target");
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("message"); // %1: the target
        const QString throughFile = QStringLiteral("fajl.txt/x");
        // The link points at nincs/cel.txt, which is never created, so opening it finds nothing.
        QTest::newRow("text: a link to nothing")
            << false << QStringLiteral("link") << Plain << "File not found.";
        QTest::newRow("text: a directory that is not there")
            << false << QStringLiteral("nincs/x.txt") << Plain << "Invalid filename.";
        QTest::newRow("text: a path through a file")
            << false << throughFile << Plain << "Invalid filename.";
        QTest::newRow("text: too many open files")
            << false << QStringLiteral("x.txt") << NoFileLeft << "Too many open files.";
        QTest::newRow("text: a directory as the name")
            << false << QStringLiteral("mappa") << Plain << "File access denied.";
        // /dev/full opens, but every write to it fails for lack of space. The row expects that to
        // be reported as I/O error 28.
        QTest::newRow("text: a full disk")
            << false << QStringLiteral("/dev/full") << Plain << "I/O error 28.";
        QTest::newRow("image: a path through a file")
            << true << throughFile << Plain << "Cannot create file %1.";
        QTest::newRow("image: too many open files")
            << true << QStringLiteral("x.jpg") << NoFileLeft << "Cannot create file %1.";
        // The expected text puts libjpeg's code into the message, so the test also checks that the
        // code is reported as given.
        QTest::newRow("image: the compressor fails")
            << true << QStringLiteral("x.jpg") << PictureRefused
            << QStringLiteral("JPEG error #%1.").arg(JERR_EMPTY_IMAGE);
        QTest::newRow("image: a full disk")
            << true << QStringLiteral("/dev/full") << Plain << "I/O error 28.";
    }

    void exportErrorsGoToTheErrorBox()
    {
        QFETCH(bool, image);
        QFETCH(QString, target);
        QFETCH(Situation, situation);
        QFETCH(QString, message);
        // Makes fajl.txt a regular file, so the throughFile target "fajl.txt/x" cannot be created.
        WriteAll(InDirectory(QStringLiteral("fajl.txt")), "x");
        QVERIFY(QDir().mkpath(InDirectory(QStringLiteral("mappa"))));
        // QFile::link(target, name) creates a symbolic link "link" pointing at a path that does
        // not exist.
        QVERIFY(QFile::link(InDirectory(QStringLiteral("nincs/cel.txt")),
                            InDirectory(QStringLiteral("link"))));
        const QString path = InDirectory(target);
        TestForm form;
        form.RefusablePicture = situation == PictureRefused;
        Measure(form);
        form.ClientArea(); // fonts are loaded before the files run out
        const ShownState before(form);
        QAction *const exportItem = image ? form.Mentskpknt1 : form.Mentsfjlknt1;
        form.SaveAnswer = Choose(path);

        {
            // The limit holds only while the export runs. Its destructor restores the limit at the
            // closing brace.
            std::optional<NoFreeFile> limit;
            if (situation == NoFileLeft)
                limit.emplace();
            exportItem->trigger();
        }

        QCOMPARE(m_recorder->Messages.size(), 1);
        // Messages with %1 name the full target path; the others are compared exactly as given.
        QCOMPARE(m_recorder->Messages[0].Text,
                 message.contains(QStringLiteral("%1")) ? message.arg(path) : message);
        QCOMPARE(m_recorder->Messages[0].Caption, ApplicationTitle());
        QCOMPARE(m_recorder->Messages[0].Icon, MessageIcon::Error);
        QCOMPARE(m_recorder->Messages[0].Buttons, MessageButtons::Ok);
        QVERIFY(ShownState(form) == before);
        // Even after a failure, the shared dialog is back on the image filter.
        QCOMPARE(form.SaveDialog1.Filter, SaveDialog::ImageFilter);
        if (situation == PictureRefused) {
            // The file was created before the compressor failed.
            QVERIFY(QFile::exists(path));
            QCOMPARE(QFileInfo(path).size(), 0);
        }

        // The program goes on: the same export to a good name works.
        form.RefusablePicture = false;
        const QString good =
            InDirectory(image ? QStringLiteral("jo.jpg") : QStringLiteral("jo.txt"));
        form.SaveAnswer = Choose(good);
        exportItem->trigger();
        // Still one message: the good export adds none.
        QCOMPARE(m_recorder->Messages.size(), 1);
        if (image)
            QCOMPARE(QImage(good).size(), QSize(1237, 601));
        else
            QCOMPARE(ReadFile(good), ExpectedText(form));
    }

    void textExportDuringAMeasurement()
    {
        TestForm form;
        const QString path = InDirectory(QStringLiteral("futas.txt"));
        bool running = false;
        bool held = false;
        std::int64_t ticksAtExport = -1;
        QByteArray shownAtClose;
        double totalShown = 0;
        // Called from within the export while the measurement waits. It watches what the window
        // shows while the dialog would be open.
        form.SaveAnswer = [&](SaveDialog &dialog) {
            // A modal dialog delivers the window's events while the
            // measurement waits for the handler to return.
            const ShownState opened(form);
            // Twenty rounds of event processing stand in for a dialog left open. held records that
            // nothing shown changed through them.
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            held = ShownState(form) == opened;
            // What the chart shows as the dialog closes. The file must hold exactly this.
            shownAtClose = ExpectedText(form);
            for (int channel = 0; channel < 4096; ++channel)
                totalShown += form.Chart1->Y(0, channel);
            dialog.FileName = path;
            return true;
        };
        // The first event processing of the loop comes after its first tick.
        form.AtTick(1, [&] {
            running = form.Running();
            ticksAtExport = form.TickCount();
            form.Mentsfjlknt1->trigger();
        });
        form.Edit10->setText(QStringLiteral("1"));
        form.Edit10Exit();
        form.BitBtn1Click();

        // Proves the export happened during the measurement, not after it.
        QVERIFY(running);
        QVERIFY(held);
        QVERIFY(m_recorder->Messages.isEmpty());
        QCOMPARE(ReadFile(path), shownAtClose);
        QVERIFY(totalShown > 0);
        // The measurement went on afterwards to its preset time.
        QVERIFY(ticksAtExport < 10);
        // The preset of 1 still ran to its 10 ticks, so the export did not stop the measurement.
        QCOMPARE(form.TickCount(), 10);
        // The chart changed after the export. The file's match with shownAtClose is therefore not
        // simply the final spectrum.
        QVERIFY(ExpectedText(form) != shownAtClose);
    }
};

// Creates the QApplication the widgets need and runs each private slot as a test, with init before
// it and cleanup after it.
QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
