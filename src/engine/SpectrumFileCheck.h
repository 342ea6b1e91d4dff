// Reading a spectrum text file back and comparing it with the counts it
// should hold: tervalo-sim's --check, for a file a contestant hands in. A file
// is the program's when every byte is what WriteSpectrum writes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tervalo {

struct ReadBackSpectrum
{
    std::vector<std::string_view> Lines; // SpectrumFileLines of them, without their ends
    int LinesEndingInLf = 0;             // ending in LF alone instead of CR LF
    bool LastLineUnended = false;        // the last line lacks its LF, or its CR LF
};

// Splits a file's content into the lines of a spectrum file. A content that
// is no spectrum file (another line count, a line that is not a channel, a
// comma and a number, a cut before the last line) gives the reason instead.
// Line ends other than CR LF are counted apart: a file whose line ends a
// tool rewrote still holds the counts.
std::variant<ReadBackSpectrum, std::string> ReadBackSpectrumText(std::string_view content);

struct LineDifference
{
    int Channel = 0;
    std::string Expected; // the line the program writes
    std::string Found;    // the line in the file, bytes that are no printable ASCII escaped
};

// The first line whose text is not what the program writes for countOf.
std::optional<LineDifference> FirstDifference(const ReadBackSpectrum &spectrum,
                                              const std::function<double(int)> &countOf);

} // namespace tervalo
