// Where a contestant's pictures and spectra go: the directory named after the
// code beside the executable, as in the competition's own setup, wherever it
// can be made and written; otherwise, for an installed program or a
// read-only share, Tervalo/<code> in the user's documents folder. A directory
// made beside the executable by the administrator belongs to the program
// folder's owner, so the next contestant can write into it.
#pragma once

#include <QString>

namespace tervalo {

enum class MakeDirectory
{
    No,
    Yes
};

// programDir ends with the path separator. With MakeDirectory::Yes the
// directory is made where it is missing; failures are not reported, the
// contestant works on all the same.
QString ContestantDirectory(const QString &programDir, const QString &code, MakeDirectory make,
                            bool installed);

// The same for this run of the program: installed when programDir is the
// folder the program is installed into.
QString ContestantDirectory(const QString &programDir, const QString &code, MakeDirectory make);

} // namespace tervalo
