// TForm1: the secondary windows, opened from the start-up and the menus.

#include "Main.h"

#include "About.h"
#include "AlfaDlg.h"
#include "PswdDlg.h"
#include "SugoD.h"

#include <QLineEdit>

bool TForm1::ExecCodeDialog(QString &enteredText)
{
    TPasswordDlg &dialog = *m_dialogs.PasswordDlg;
    dialog.SetProgramDir(m_programDir);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    enteredText = dialog.Password->text();
    return accepted;
}

void TForm1::AlfaEnergik1Click()
{
    m_dialogs.AlfaListDlg->show();
    m_dialogs.AlfaListDlg->raise();
    m_dialogs.AlfaListDlg->activateWindow();
}

void TForm1::FeladatokClick()
{
    m_dialogs.HelpDlg->ShowTheoryPage();
}

void TForm1::Programhasznlata1Click()
{
    m_dialogs.HelpDlg->ShowUsagePage();
}

void TForm1::Nvjegy1Click()
{
    m_dialogs.AboutBox->exec();
}
