// SaveDialog1: the one file-save dialog of the main window, shared by both
// exports. It keeps, between uses, the file name and the filter position last
// chosen; filters are written as "description|pattern|description|pattern".
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tervalo {

class SaveDialog
{
public:
    static const QString ImageFilter;
    static const QString TextFilter;

    QString DefaultExt = QStringLiteral(".jpg");
    QString Filter = ImageFilter;
    int FilterIndex = 1; // 1 is the first pair
    QString InitialDir;
    QString FileName;

    // Runs the modal dialog, asking before an existing file is replaced and
    // refusing a name in a directory that does not exist.
    // True when a file was chosen; FileName and FilterIndex then hold it.
    bool Execute(QWidget *parent);

    // The remembered file name as the dialog offers it: with the extension
    // of the filter's first pattern, the kind of file the export writes, so
    // a picture is never offered a spectrum's name or the other way round.
    QString OfferedName() const;

    // The filter pairs as Qt's name filters: each description followed by its
    // pattern in parentheses.
    static QStringList NameFilters(const QString &filter);
};

} // namespace tervalo
