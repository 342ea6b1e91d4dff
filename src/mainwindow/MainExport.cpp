// TForm1: saving the spectrum as text and the window as a picture. Neither
// export changes the measurement; errors go to the application's error box
// and the program goes on.

#include "Main.h"

#include "JpegEncoder.h"
#include "MessageBox.h"
#include "SpectrumFile.h"

#include <QFile>
#include <QPainter>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace tervalo;

namespace {

// Writes all of data, continuing after a short write; returns 0 or the
// system's error number.
int WriteAll(int file, const std::vector<unsigned char> &data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(file, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        written += std::size_t(n);
    }
    return 0;
}

} // namespace

bool TForm1::ExecuteSaveDialog()
{
    return SaveDialog1.Execute(this);
}

QImage TForm1::RenderClientArea() const
{
    QWidget *client = centralWidget();
    QImage picture(client->size(), QImage::Format_RGB888);
    picture.fill(client->palette().color(QPalette::Window));
    QPainter painter(&picture);
    client->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

void TForm1::Mentskpknt1Click()
{
    SaveDialog1.InitialDir = m_programDir + m_contestantCode;
    if (!ExecuteSaveDialog())
        return;
    const QString path = SaveDialog1.FileName;
    const QImage picture = RenderClientArea();

    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        ShowApplicationError(this, QStringLiteral("Cannot create file ") + path);
        return;
    }
    const JpegResult jpeg = EncodeJpeg(picture.constBits(), picture.width(), picture.height(),
                                       int(picture.bytesPerLine()));
    if (jpeg.ErrorCode != 0) {
        ::close(file);
        ShowApplicationError(this, QStringLiteral("JPEG error #%1").arg(jpeg.ErrorCode));
        return;
    }
    // A failed or short write loses the picture, so it is reported like any
    // other write error rather than passed over.
    int error = WriteAll(file, jpeg.Data);
    if (::close(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ShowApplicationError(this, QStringLiteral("I/O error %1").arg(error));
}

void TForm1::Mentsfjlknt1Click()
{
    // The text filter stands in the dialog only while this export runs,
    // failed or not, so the next image export offers the image filter.
    const QString imageFilter = SaveDialog1.Filter;
    SaveDialog1.Filter = SaveDialog::TextFilter;
    std::string error;
    if (ExecuteSaveDialog())
        error = WriteSpectrumFile(QFile::encodeName(SaveDialog1.FileName).toStdString(),
                                  [this](int channel) { return Chart1->Y(0, channel); });
    SaveDialog1.Filter = imageFilter;
    if (!error.empty())
        ShowApplicationError(this, QString::fromStdString(error));
}
