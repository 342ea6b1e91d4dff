// TForm1: the secondary windows, opened from the start-up and the menus
// through hooks that tests replace. A window not handed over by SetDialogs
// is simply not shown.

#include "Main.h"

#include "About.h"
#include "AlfaDlg.h"
#include "PswdDlg.h"
#include "SugoD.h"

bool TForm1::ExecCodeDialog(QString &enteredText)
{
    TPasswordDlg *dialog = m_dialogs.PasswordDlg;
    if (!dialog)
        return false;
    dialog->SetProgramDir(m_programDir);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    enteredText = dialog->EnteredText();
    return accepted;
}

void TForm1::ShowAlphaTable()
{
    if (TAlfaListDlg *table = m_dialogs.AlfaListDlg) {
        table->show();
        table->raise();
        table->activateWindow();
    }
}

void TForm1::ShowHelpPage(HelpPage page)
{
    THelpDlg *help = m_dialogs.HelpDlg;
    if (!help)
        return;
    if (page == HelpPage::Theory)
        help->ShowTheoryPage();
    else
        help->ShowUsagePage();
}

void TForm1::ShowAboutBox()
{
    if (m_dialogs.AboutBox)
        m_dialogs.AboutBox->exec();
}

void TForm1::AlfaEnergik1Click()
{
    ShowAlphaTable();
}

void TForm1::FeladatokClick()
{
    ShowHelpPage(HelpPage::Theory);
}

void TForm1::Programhasznlata1Click()
{
    ShowHelpPage(HelpPage::Usage);
}

void TForm1::Nvjegy1Click()
{
    ShowAboutBox();
}
