// The spectrum text file: 4096 lines "%5d,%12.3f" with CR LF, channels 0 to
// 4095, "." as the decimal separator in any locale. The one writer of the
// window's text export and of tervalo-sim.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace tervalo {

inline constexpr int SpectrumFileLines = 4096;

// Writes the lines to an open stream, reading channel i's count from
// countOf(i), and stops at the first failed write. False on a write error;
// errno then tells which.
bool WriteSpectrum(std::FILE *stream, const std::function<double(int)> &countOf);

// Creates or truncates the file at path and writes the spectrum into it.
// Returns an empty text on success, or the message of the first file error:
// a failed create, write or close ends the writing there and leaves what was
// written.
std::string WriteSpectrumFile(const std::string &path, const std::function<double(int)> &countOf);

// The message for a system error number raised while creating or writing
// the file at path.
std::string FileErrorMessage(int errorNumber, const std::string &path);

} // namespace tervalo
