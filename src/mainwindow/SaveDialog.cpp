#include "SaveDialog.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tervalo {

namespace {

// The save dialog refuses a name in a directory that does not exist, so the
// exports are handed only paths whose directory is there.
class PathCheckingDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                // The dialog's own text, so its translation applies.
                ShowMessage(this,
                            QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                            "correct directory name was given.")
                                .arg(chosen.absolutePath()),
                            windowTitle());
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

const QString SaveDialog::ImageFilter =
    QStringLiteral("Képfájlok (*.jpg)|*.jpg|Minden fájl (*.*)|*.*");
const QString SaveDialog::TextFilter =
    QStringLiteral("Szövegfájlok (.txt)|*.TXT|Minden fájl (*.*)|*.*");

QStringList SaveDialog::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    return filters;
}

bool SaveDialog::Execute(QWidget *parent)
{
    PathCheckingDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Qt reads each pattern from the parentheses that close a name filter
    // and, told to hide them, shows the description alone, as written.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setSizeGripEnabled(true);
    dialog.setDefaultSuffix(DefaultExt.mid(1));
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    // An initial directory wins over the one of the remembered name.
    if (!FileName.isEmpty())
        dialog.selectFile(InitialDir.isEmpty() ? FileName : QFileInfo(FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    const QString chosenFilter = dialog.selectedNameFilter();
    for (int i = 0; i < filters.size(); ++i) {
        // Depending on the Qt version the chosen filter comes back whole or
        // as its description.
        if (chosenFilter == filters[i] ||
            filters[i].startsWith(chosenFilter + QStringLiteral(" (")))
            FilterIndex = i + 1;
    }
    return true;
}

} // namespace tervalo
