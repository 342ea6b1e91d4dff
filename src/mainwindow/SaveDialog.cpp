#include "SaveDialog.h"

#include "MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tervalo {

namespace {

// The extension a name typed without one gets: that of the chosen pair's
// pattern where it names one ("*.TXT" gives "txt"), else the default.
QString SuffixFor(const QString &filter, const QStringList &nameFilters, const QString &chosen,
                  const QString &defaultExt)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i < nameFilters.size() && 2 * i + 1 < parts.size(); ++i) {
        if (chosen != nameFilters[i] && !nameFilters[i].startsWith(chosen + QStringLiteral(" (")))
            continue;
        const QString pattern = parts[2 * i + 1];
        const QString extension = pattern.mid(2);
        if (pattern.startsWith(QStringLiteral("*.")) && !extension.isEmpty() &&
            !extension.contains(QLatin1Char('*')))
            return extension.toLower();
    }
    return defaultExt.mid(1);
}

// The save dialog refuses a name in a directory that does not exist, so the
// exports are handed only paths whose directory is there.
class PathCheckingDialog : public QFileDialog
{
public:
    PathCheckingDialog(QWidget *parent, const QString &filter, const QString &defaultExt)
        : QFileDialog(parent), m_filter(filter), m_defaultExt(defaultExt)
    {
    }

    void FollowFilter()
    {
        setDefaultSuffix(SuffixFor(m_filter, nameFilters(), selectedNameFilter(), m_defaultExt));
    }

    void accept() override
    {
        // A text saved without an extension must not be named as a picture.
        FollowFilter();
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

private:
    QString m_filter;
    QString m_defaultExt;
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
    PathCheckingDialog dialog(parent, Filter, DefaultExt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Qt reads each pattern from the parentheses that close a name filter
    // and, told to hide them, shows the description alone, as written.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setSizeGripEnabled(true);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    dialog.FollowFilter();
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
