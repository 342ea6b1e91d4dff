// The contestant code dialog: the first thing the program asks. The main
// window shows it once with exec(); after OK it reads ContestantCode(), and
// the contestant's directory beside the executable exists (or could not be
// made, which nobody is told about).
#pragma once

#include "FormDialog.h"
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tervalo {

// Removes every character of code 32 or below at both ends, as entry boxes
// are read (the engine's TrimControls). QString::trimmed differs: it also
// takes non-breaking and other Unicode blanks, and it keeps control
// characters such as code 1.
QString TrimControls(const QString &text);

// Whether an accepted code is the jury's access code, which the windows never
// show: contestants see the screen and its pictures.
bool IsJuryAccessCode(const QString &code);

} // namespace tervalo

class TPasswordDlg : public tervalo::FormDialog
{
    Q_OBJECT

public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    // The code entry's text as typed, whatever the dialog's result.
    QString EnteredText() const;

    // The trimmed text of the last accepted entry; empty until then.
    QString ContestantCode() const { return m_contestantCode; }

    // Where the contestant's directory is made: the executable's directory
    // with its trailing separator, unless the owner sets another.
    QString ProgramDir() const { return m_programDir; }
    void SetProgramDir(const QString &programDir) { m_programDir = programDir; }

    // Gives the dialog its dark teal, at every activation.
    void FormActivate() override;

    // Whether the dialog may close with the result; on an accepted code it
    // stores the code and makes the directory. A refusal is reported here.
    bool FormCloseQuery(int result);

    void done(int result) override;

    QLabel *Label1 = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    QString m_contestantCode;
    QString m_programDir;
};
