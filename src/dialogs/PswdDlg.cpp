/*
 * Asks for the contestant's code and decides, whenever the dialog closes, whether it may. Every
 * close goes through done, which asks FormCloseQuery. A rejection always closes. OK closes only
 * for a code that reads as an integer after trimming, or that equals the jury's code exactly; the
 * trimmed code is then kept for ContestantCode, and the contestant's directory is made under
 * m_programDir. A refused code shows an error box and leaves the dialog open with the entry
 * selected.
 */
#include "PswdDlg.h"

#include "ContestantDirectory.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The jury's fixed access code, compared as typed, blanks and case included.
const QString JuryAccessCode = QStringLiteral("Kavem7315");

} // namespace

QString tervalo::TrimControls(const QString &text)
{
    // A byte of 32 or below never occurs inside a multi-byte UTF-8 sequence, so trimming the UTF-8
    // bytes never splits a character.
    const std::string utf8 = text.toStdString();
    const std::string_view trimmed = TrimControls(std::string_view(utf8));
    return QString::fromUtf8(trimmed.data(), qsizetype(trimmed.size()));
}

bool tervalo::IsJuryAccessCode(const QString &code)
{
    // An exact match, with no trimming and no case folding, unlike the number test in
    // FormCloseQuery.
    return code == JuryAccessCode;
}

QString TPasswordDlg::EnteredText() const
{
    return Password->text();
}

TPasswordDlg::TPasswordDlg(QWidget *parent)
    : FormDialog(FormDialog::Escape::Cancels, parent),
      m_programDir(QCoreApplication::applicationDirPath() + QLatin1Char('/'))
{
    setWindowTitle(QStringLiteral("Azonosító beadása"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(tervalo::DialogFont());
    setFixedSize(233, 93);

    Label1 = new QLabel(QStringLiteral("Add meg az azonosítódat"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tervalo::ArialFont(11, true));
    tervalo::SetTextColour(Label1, Qt::white);
    Label1->setGeometry(50, 9, 139, 14);

    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setFont(tervalo::ArialFont(11, true));
    Password->setGeometry(8, 27, 217, 22);
    Password->setAccessibleName(QStringLiteral("Versenyzői kód"));
    Password->setAccessibleDescription(
        QStringLiteral("Add meg az azonosítódat: a versenyzői kódot vagy a zsűri kódját"));
    Label1->setBuddy(Password);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(70, 59, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setAccessibleName(QStringLiteral("OK"));
    OKBtn->setAccessibleDescription(QStringLiteral("A kód beadása"));

    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(150, 59, 75, 25);
    // OK stays the default button that Enter presses, even while Cancel has focus.
    CancelBtn->setAutoDefault(false);
    // The caption stays as the competition's program shows it; a screen
    // reader says it in Hungarian.
    CancelBtn->setAccessibleName(QStringLiteral("Mégse"));
    CancelBtn->setAccessibleDescription(QStringLiteral("Kilépés a programból"));

    // Escape and the close box already end a QDialog with reject().
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The entry has focus first, so the code can be typed at once.
    Password->setFocus();
}

void TPasswordDlg::FormActivate()
{
    tervalo::SetBackground(this, QColor(0, 80, 80));
}

bool TPasswordDlg::FormCloseQuery(int result)
{
    // Cancel, Escape and the close box all arrive here as rejections and close without any check.
    if (result != QDialog::Accepted)
        return true;

    const QString typed = Password->text();
    const QString code = tervalo::TrimControls(typed);
    // Example: " 123 " trims to "123", which reads as a number and is stored as "123". The jury's
    // code is compared as typed, so that test does not allow blanks around it.
    const bool isNumber = tervalo::ReadInteger(code.toStdString()).has_value();
    if (!isNumber && typed != JuryAccessCode) {
        tervalo::ShowMessage(this, QStringLiteral("Érvénytelen kód!"),
                             QStringLiteral("*** HIBA ***"));
        // Selecting the text lets the next attempt overwrite the refused code, and returning false
        // keeps the dialog open.
        Password->selectAll();
        Password->setFocus();
        return false;
    }

    m_contestantCode = code;
    // An existing directory is as good as a new one, and a failure must not
    // keep the contestant from working: the outcome is not looked at.
    tervalo::ContestantDirectory(m_programDir, code, tervalo::MakeDirectory::Yes);
    return true;
}

void TPasswordDlg::done(int result)
{
    // A refused OK returns without calling QDialog::done, so exec() keeps running and the dialog
    // stays up.
    if (FormCloseQuery(result))
        QDialog::done(result);
}
