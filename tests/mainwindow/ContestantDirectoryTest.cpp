// Where the contestant's directory lands: beside the program where it can be
// made and written, else in the documents folder of a (temporary) home; and
// the picture export's dialog opens there. Run by the administrator, as the
// tests usually are, it also checks what only another user meets: a folder
// beside the program that this user cannot write, and a folder the
// administrator made, which is handed to the program folder's owner.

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

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tervalo;

namespace {

// Nobody's user and group, and a group of no one's.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;
constexpr gid_t UnnamedGroup = 4242;

struct ChildResult
{
    int ExitStatus = -1; // -1 when the child did not exit by itself
    QString Output;
};

// Runs work in a child process as OtherUser, with none of the administrator's
// rights, and home as its home folder; the child hands back work's text.
ChildResult AsOtherUser(const QString &home, const std::function<QString()> &work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        close(ends[0]);
        if (setgroups(0, nullptr) != 0 || setgid(OtherGroup) != 0 || setuid(OtherUser) != 0)
            _exit(2);
        qputenv("HOME", QFile::encodeName(home));
        const QByteArray text = work().toUtf8();
        for (qsizetype written = 0; written < text.size();) {
            const ssize_t n = write(ends[1], text.constData() + written, text.size() - written);
            if (n <= 0)
                _exit(3);
            written += n;
        }
        _exit(0);
    }
    close(ends[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(text)};
}

bool ChangeOwner(const QString &path, uid_t user, gid_t group)
{
    return chown(QFile::encodeName(path).constData(), user, group) == 0;
}

} // namespace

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

    // The folder is already there, made by the administrator: the user goes
    // to the documents folder unless the folder is the user's own.
    void existingFolderBesideTheProgram_data()
    {
        QTest::addColumn<bool>("usersOwn");
        QTest::newRow("the user cannot write it") << false;
        QTest::newRow("the user's own") << true;
    }

    void existingFolderBesideTheProgram()
    {
        if (geteuid() != 0)
            QSKIP("acting as another user needs the administrator");
        QFETCH(bool, usersOwn);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
        const QString program = place.filePath(QStringLiteral("program/"));
        const QString home = place.filePath(QStringLiteral("home"));
        const QString code = QStringLiteral("2001");
        QVERIFY(QDir().mkpath(program + code));
        QVERIFY(QFile::setPermissions(program + code, QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(ChangeOwner(home, OtherUser, OtherGroup));
        if (usersOwn)
            QVERIFY(ChangeOwner(program + code, OtherUser, OtherGroup));

        const ChildResult child = AsOtherUser(
            home, [&] { return ContestantDirectory(program, code, MakeDirectory::Yes, false); });
        QCOMPARE(child.ExitStatus, 0);
        const QString documents = home + QStringLiteral("/Documents/Tervalo/") + code;
        QCOMPARE(child.Output, usersOwn ? program + code : documents);
        const QFileInfo made(documents);
        QCOMPARE(made.isDir(), !usersOwn);
        if (!usersOwn)
            QCOMPARE(made.ownerId(), OtherUser);
    }

    // So that the next contestant, working as the program folder's owner,
    // can write into it.
    void folderMadeByTheAdministratorGoesToTheProgramFoldersOwner()
    {
        if (geteuid() != 0)
            QSKIP("making a folder for another user needs the administrator");
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString program = place.filePath(QStringLiteral("program/"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(ChangeOwner(program, OtherUser, UnnamedGroup));

        const QString directory =
            ContestantDirectory(program, QStringLiteral("2002"), MakeDirectory::Yes, false);
        QCOMPARE(directory, program + QStringLiteral("2002"));
        const QFileInfo made(directory);
        QVERIFY(made.isDir());
        QCOMPARE(made.ownerId(), OtherUser);
        QCOMPARE(made.groupId(), UnnamedGroup);
    }
};

QTEST_MAIN(ContestantDirectoryTest)
#include "ContestantDirectoryTest.moc"
