// Where the contestant's directory lands: beside the program where it can be
// made and written, else in the documents folder of a (temporary) home; and
// the picture export's dialog opens there.

#include "ContestantDirectory.h"
#include "MessageRecorder.h"
#include "PswdDlg.h"
#include "TestWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tervalo;

class ContestantDirectoryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_documents;

    QString Beside(bool writable) const
    {
        // A program folder where nobody, the administrator included, can
        // make a directory: its path runs through a plain file.
        return m_home.filePath(writable ? QStringLiteral("program/")
                                        : QStringLiteral("share.img/program/"));
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        m_documents = m_home.filePath(QStringLiteral("Documents/Tervalo/"));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("program"))));
        QFile plainFile(m_home.filePath(QStringLiteral("share.img")));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
    }

    void landsWhereTheNextUserCanWrite_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<QString>("code");
        QTest::newRow("program folder writable") << true << false << true << "1234";
        QTest::newRow("program folder read-only") << false << false << false << "1235";
        QTest::newRow("installed program") << true << true << false << "1236";
    }

    void landsWhereTheNextUserCanWrite()
    {
        QFETCH(bool, writable);
        QFETCH(bool, installed);
        QFETCH(bool, beside);
        QFETCH(QString, code);
        const QString directory =
            ContestantDirectory(Beside(writable), code, MakeDirectory::Yes, installed);
        QCOMPARE(directory, beside ? Beside(writable) + code : m_documents + code);
        QVERIFY(QFileInfo(directory).isDir());
        QCOMPARE(QFileInfo::exists(Beside(writable) + code), beside);
        // Asked again, as the window does, the same place.
        QCOMPARE(ContestantDirectory(Beside(writable), code, MakeDirectory::No, installed),
                 directory);
    }

    void pictureExportOpensWhereTheCodeDialogMadeTheDirectory_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("program folder writable") << true;
        QTest::newRow("program folder read-only") << false;
    }

    void pictureExportOpensWhereTheCodeDialogMadeTheDirectory()
    {
        QFETCH(bool, writable);
        MessageRecorder messages;
        TForm1 form;
        form.SetProgramDir(Beside(writable));
        TPasswordDlg dialog(&form);
        form.SetDialogs({&dialog, nullptr, nullptr, nullptr});
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.Password->setText(QStringLiteral("77"));
            dialog.OKBtn->click();
        });
        form.FormActivate();
        const QString directory = form.ContestantDir();
        QVERIFY(QFileInfo(directory).isDir());
        QVERIFY(directory.endsWith(QStringLiteral("/77")));
        if (!writable)
            QCOMPARE(directory, m_documents + QStringLiteral("77"));

        // The picture export's dialog, cancelled at once, opened there.
        QTimer::singleShot(0, &form, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        form.Mentskpknt1->trigger();
        QCOMPARE(form.SaveDialog1.InitialDir, directory);
        QVERIFY(messages.Messages.isEmpty());
    }
};

QTEST_MAIN(ContestantDirectoryTest)
#include "ContestantDirectoryTest.moc"
