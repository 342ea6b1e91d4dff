/*
 * Drives the password dialog as a user would and checks what it decides. Each test gets a fresh
 * empty temporary directory and a message handler that records requests, both installed by init;
 * OpenWith hands the dialog that directory and the typed text before opening it. An accepted entry
 * closes the dialog with Accepted, exposes the trimmed code through ContestantCode and leaves a
 * subdirectory of that name. A refused entry keeps the dialog open and raises exactly one error
 * message. Cancelling in any way examines nothing.
 */
#include "PswdDlg.h"
#include "MessageBox.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class PswdDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acceptsWholeNumbersAndTheJuryCode_data();
    void acceptsWholeNumbersAndTheJuryCode();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void acceptsACodeWhoseDirectoryExists();
    void cancelExaminesNothing_data();
    void cancelExaminesNothing();

private:
    // Opens the dialog with a typed text; the directory goes to m_dir.
    void OpenWith(TPasswordDlg &dialog, const QString &typed);

    // Held by pointer so that init can replace it; destroying the old QTemporaryDir removes the
    // previous test's directory with the subdirectories the dialog made.
    std::unique_ptr<QTemporaryDir> m_dirHolder;
    // The temporary path with a trailing slash, in the form passed to SetProgramDir.
    QString m_dir;
    // Every message the dialog asks for, in order, captured by the handler installed in init.
    QList<tervalo::MessageRequest> m_messages;
};

void PswdDlgTest::init()
{
    m_dirHolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dirHolder->isValid());
    m_dir = m_dirHolder->path() + QLatin1Char('/');
    m_messages.clear();
    // Each request is recorded and answered with Ok, so a test can count the messages and inspect
    // their text, caption, buttons and icon.
    tervalo::SetMessageHandler([this](const tervalo::MessageRequest &request) {
        m_messages << request;
        return tervalo::MessageAnswer::Ok;
    });
}

void PswdDlgTest::cleanup()
{
    // Removes the handler, whose lambda captures this test object, so that nothing records into it
    // after the test.
    tervalo::SetMessageHandler({});
}

void PswdDlgTest::OpenWith(TPasswordDlg &dialog, const QString &typed)
{
    dialog.SetProgramDir(m_dir);
    dialog.Password->setText(typed);
    dialog.open();
    // Waiting for the window to be exposed lets the key and mouse clicks that follow reach the
    // dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void PswdDlgTest::acceptsWholeNumbersAndTheJuryCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");

    // The expected code is the typed text with the surrounding whitespace trimmed and nothing else
    // changed: signs, leading zeros and the $, 0x and x hex prefixes stay as typed.
    QTest::newRow("blanks around") << QStringLiteral(" 42 ") << QStringLiteral("42");
    QTest::newRow("tab and blank") << QStringLiteral("\t42 ") << QStringLiteral("42");
    QTest::newRow("minus") << QStringLiteral("-7") << QStringLiteral("-7");
    QTest::newRow("plus") << QStringLiteral("+7") << QStringLiteral("+7");
    QTest::newRow("leading zeros kept") << QStringLiteral("007") << QStringLiteral("007");
    QTest::newRow("dollar hex") << QStringLiteral("$1A") << QStringLiteral("$1A");
    QTest::newRow("0x hex") << QStringLiteral("0x1A") << QStringLiteral("0x1A");
    QTest::newRow("x hex") << QStringLiteral("x1A") << QStringLiteral("x1A");
    // 2147483647 is the largest 32-bit signed int; one more is refused below.
    QTest::newRow("largest") << QStringLiteral("2147483647") << QStringLiteral("2147483647");
    QTest::newRow("jury") << QStringLiteral("Kavem7315") << QStringLiteral("Kavem7315");
}

void PswdDlgTest::acceptsWholeNumbersAndTheJuryCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);

    TPasswordDlg dialog;
    OpenWith(dialog, typed);
    // Enter in the entry box works the default button.
    QTest::keyClick(dialog.Password, Qt::Key_Return);

    QVERIFY(m_messages.isEmpty());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ContestantCode(), code);
    // Only ContestantCode is trimmed; the entry box still shows exactly what was typed.
    QCOMPARE(dialog.Password->text(), typed);
    // Exactly one subdirectory, named by the trimmed code, is created in the program directory.
    QCOMPARE(QDir(m_dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{code});
}

void PswdDlgTest::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("out of range") << "2147483648";
    QTest::newRow("letter after digits") << "12a";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("prefix alone") << "0x";
    QTest::newRow("blank inside") << "4 2";
    // The jury code must match exactly: it is not trimmed and the comparison is case-sensitive.
    QTest::newRow("jury with leading blank") << " Kavem7315";
    QTest::newRow("jury with trailing blank") << "Kavem7315 ";
    QTest::newRow("jury in lower case") << "kavem7315";
}

void PswdDlgTest::refusesEverythingElse()
{
    QFETCH(QString, typed);

    TPasswordDlg dialog;
    OpenWith(dialog, typed);
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 80, 80));
    // The click takes the focus to OK; the refusal must give it back.
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    QCOMPARE(dialog.focusWidget(), dialog.Password);

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].Text, QStringLiteral("Érvénytelen kód!"));
    QCOMPARE(m_messages[0].Caption, QStringLiteral("*** HIBA ***"));
    QCOMPARE(m_messages[0].Buttons, tervalo::MessageButtons::Ok);
    QCOMPARE(m_messages[0].Icon, tervalo::MessageIcon::None);
    QVERIFY(dialog.isVisible());
    // After a refusal the whole entry is selected, so typing replaces it.
    QCOMPARE(dialog.Password->selectedText(), typed);
    QVERIFY(dialog.ContestantCode().isEmpty());
    // A refused entry creates no directory.
    QVERIFY(QDir(m_dir).isEmpty());

    // A refusal leaves the user free to correct the entry.
    dialog.Password->setText(QStringLiteral("12"));
    // The second attempt with the corrected text is accepted without closing or reopening the
    // dialog.
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ContestantCode(), QStringLiteral("12"));
}

void PswdDlgTest::acceptsACodeWhoseDirectoryExists()
{
    // A directory of the same name already present does not make the code fail and raises no
    // message.
    QVERIFY(QDir(m_dir).mkdir(QStringLiteral("42")));

    TPasswordDlg dialog;
    OpenWith(dialog, QStringLiteral("42"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);

    QVERIFY(m_messages.isEmpty());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ContestantCode(), QStringLiteral("42"));
}

void PswdDlgTest::cancelExaminesNothing_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

void PswdDlgTest::cancelExaminesNothing()
{
    QFETCH(QString, way);

    // One entry that would be refused and one that would be accepted: cancelling must neither
    // raise the refusal message for the first nor create a directory for the second.
    for (const QString &typed : {QStringLiteral("12a"), QStringLiteral("42")}) {
        TPasswordDlg dialog;
        OpenWith(dialog, typed);
        if (way == QLatin1String("Cancel"))
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(dialog.Password, Qt::Key_Escape);
        else
            dialog.close();

        QVERIFY(m_messages.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.ContestantCode().isEmpty());
        QVERIFY(QDir(m_dir).isEmpty());
    }
}

QTEST_MAIN(PswdDlgTest)
#include "PswdDlgTest.moc"
