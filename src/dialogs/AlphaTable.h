// The built-in table of alpha energies: 119 lines of three tab-separated
// fields (nuclide, energy in keV, intensity in per cent), each field indented
// by two non-breaking spaces, every line ended by a line feed so that the
// text closes with an empty line. The main window keeps it in its hidden
// Memo3 and hands it to TAlfaListDlg.
#pragma once

#include <QString>

namespace tervalo {

const QString &AlphaTableText();

} // namespace tervalo
