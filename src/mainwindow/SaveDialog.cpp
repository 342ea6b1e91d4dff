#include "SaveDialog.h"

#include "MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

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

// A name with its extension made the given one.
QString WithExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo name(fileName);
    if (name.fileName().isEmpty() || name.suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return fileName;
    const QString stem =
        name.completeBaseName().isEmpty() ? name.fileName() : name.completeBaseName();
    return fileName.chopped(name.fileName().size()) + stem + QLatin1Char('.') + extension;
}

// The date column in Hungarian, whatever the desktop's language: the file
// list formats dates in the system's locale, not in the program's.
class HungarianDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != DateColumn || !files)
            return QIdentityProxyModel::data(index, role);
        const QDateTime modified = files->lastModified(mapToSource(index));
        return QLocale(QLocale::Hungarian, QLocale::Hungary)
            .toString(modified, QLocale::ShortFormat);
    }

private:
    static constexpr int DateColumn = 3;
};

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

// Opens wide enough for the name, size, kind and date columns to be read.
void ShowColumnsWhole(QFileDialog &dialog)
{
    dialog.resize(760, 460);
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

const QString SaveDialog::ImageFilter =
    QStringLiteral("Képfájlok (*.jpg)|*.jpg|Minden fájl (*.*)|*.*");
const QString SaveDialog::TextFilter =
    QStringLiteral("Szövegfájlok (.txt)|*.TXT|Minden fájl (*.*)|*.*");

QString SaveDialog::OfferedName() const
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    if (parts.size() < 2 || !parts[1].startsWith(QStringLiteral("*.")))
        return FileName;
    return WithExtension(FileName, parts[1].mid(2).toLower());
}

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
    dialog.setProxyModel(new HungarianDates(&dialog));
    ShowColumnsWhole(dialog);
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    // An initial directory wins over the one of the remembered name.
    const QString offered = OfferedName();
    if (!offered.isEmpty())
        dialog.selectFile(InitialDir.isEmpty() ? offered : QFileInfo(offered).fileName());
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
