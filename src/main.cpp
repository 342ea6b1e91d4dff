// Tervalo's entry: the windows are created once, the main window first, and
// live until the event loop ends.

#include "Main.h"
#include "About.h"
#include "AlfaDlg.h"
#include "AlphaTable.h"
#include "DialogLook.h"
#include "PswdDlg.h"
#include "SugoD.h"
#include "TervaloVersion.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tervalo"));
    QApplication::setApplicationVersion(QStringLiteral(TERVALO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TERVALO_APP_ID));
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList())
        icon.addFile(file.filePath());
    QApplication::setWindowIcon(icon);
    tervalo::ApplyProgramLook();
    // Dates in the file dialog in Hungarian; the numbers the program writes
    // keep "." whatever the locale.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // The platform's own buttons and the save dialog speak Hungarian too,
    // where Qt's translations are installed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    TForm1 form1;
    TPasswordDlg passwordDlg(&form1);
    TAlfaListDlg alfaListDlg(tervalo::AlphaTableText(), &form1);
    THelpDlg helpDlg(&form1);
    TAboutBox aboutBox(&form1);
    form1.SetDialogs({&passwordDlg, &alfaListDlg, &helpDlg, &aboutBox});

    form1.show();
    return QApplication::exec();
}
