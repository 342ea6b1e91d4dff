/*
 * Chooses the contestant's output directory. Unless the program is installed, the directory named
 * by the code beside the executable is used when it is a writable directory, and with
 * MakeDirectory::Yes it is created first if missing. Otherwise the Tervalo/<code> path under the
 * documents folder is returned, created on request, whether or not creation succeeds.
 */
#include "ContestantDirectory.h"

#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tervalo {

namespace {

bool WritableDirectory(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

QString ContestantDirectory(const QString &programDir, const QString &code, MakeDirectory make,
                            bool installed)
{
    const QString beside = programDir + code;
    if (!installed) {
        // mkdir makes only the last level. Ownership is handed over only when this call made the
        // directory, so an existing one is left as it is.
        if (make == MakeDirectory::Yes && !QFileInfo::exists(beside) && QDir().mkdir(beside))
            GiveToOwnerOfParent(QFile::encodeName(beside).toStdString());
        if (WritableDirectory(beside))
            return beside;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/Tervalo/") + code;
    if (make == MakeDirectory::Yes)
        QDir().mkpath(documents);
    return documents;
}

QString ContestantDirectory(const QString &programDir, const QString &code, MakeDirectory make)
{
    const bool installed = QDir(programDir) == QDir(QStringLiteral(TERVALO_INSTALLED_BINDIR));
    return ContestantDirectory(programDir, code, make, installed);
}

} // namespace tervalo
