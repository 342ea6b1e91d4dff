// TForm1: saving the spectrum as text and the window as a picture. Neither
// export changes the measurement; errors go to the application's error box
// and the program goes on.

#include "Main.h"

#include "FileSystem.h"
#include "JpegEncoder.h"
#include "MessageBox.h"
#include "SpectrumFile.h"

#include <QFile>
#include <QPainter>

using namespace tervalo;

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
    SaveDialog1.InitialDir = m_contestantDir;
    if (!ExecuteSaveDialog())
        return;
    const QString path = SaveDialog1.FileName;
    const QImage picture = RenderClientArea();

    WholeFile file(QFile::encodeName(path).toStdString());
    if (file.CreateError() != 0) {
        ShowApplicationError(this, QStringLiteral("Cannot create file ") + path);
        return;
    }
    const JpegResult jpeg = EncodeJpeg(picture.constBits(), picture.width(), picture.height(),
                                       int(picture.bytesPerLine()));
    if (jpeg.ErrorCode != 0) {
        ShowApplicationError(this, QStringLiteral("JPEG error #%1").arg(jpeg.ErrorCode));
        return;
    }
    // A failed or short write loses the picture, so it is reported like any
    // other write error rather than passed over.
    if (const int error = file.WriteAndClose(jpeg.Data); error != 0)
        ShowApplicationError(this, QStringLiteral("I/O error %1").arg(error));
}

void TForm1::Mentsfjlknt1Click()
{
    // The text filter stands in the dialog only while this export runs,
    // failed or not, so the next image export offers the image filter.
    const QString imageFilter = SaveDialog1.Filter;
    SaveDialog1.Filter = SaveDialog::TextFilter;
    // Before any picture has set the dialog's folder, a spectrum is offered
    // the contestant's folder too, not whatever folder the program was
    // started from; the folder stays the picture's to set.
    const QString initialDir = SaveDialog1.InitialDir;
    if (initialDir.isEmpty())
        SaveDialog1.InitialDir = m_contestantDir;
    std::string error;
    if (ExecuteSaveDialog())
        error = WriteSpectrumFile(QFile::encodeName(SaveDialog1.FileName).toStdString(),
                                  [this](int channel) { return Chart1->Y(0, channel); });
    SaveDialog1.Filter = imageFilter;
    SaveDialog1.InitialDir = initialDir;
    if (!error.empty())
        ShowApplicationError(this, QString::fromStdString(error));
}
