#include "SpectrumFileCheck.h"

#include "NumberText.h"
#include "SpectrumFile.h"

namespace tervalo {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks, digits, a comma, blanks and a number: the shape of "%5d,%12.3f"
// without its widths, so that a line whose padding or digits were edited
// counts as a differing line of a spectrum file rather than as another kind
// of file.
bool HasSpectrumLineShape(std::string_view line)
{
    std::size_t at = 0;
    const auto skip = [&](auto accepted) {
        const std::size_t from = at;
        while (at < line.size() && accepted(line[at]))
            ++at;
        return at - from;
    };
    const auto blank = [](char c) { return c == ' '; };
    skip(blank);
    if (skip(IsDigit) == 0 || at == line.size() || line[at] != ',')
        return false;
    ++at;
    skip(blank);
    if (at < line.size() && (line[at] == '-' || line[at] == '+'))
        ++at;
    if (skip(IsDigit) == 0)
        return false;
    if (at < line.size() && line[at] == '.') {
        ++at;
        skip(IsDigit);
    }
    return at == line.size();
}

// A line as it may be shown in a message: control and other non-ASCII bytes
// escaped, and no longer than a screen's width.
std::string Printable(std::string_view line)
{
    constexpr std::size_t shown = 60;
    std::string text;
    for (std::size_t i = 0; i < line.size() && i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= ' ' && c < 0x7f && c != '\\') {
            text += char(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            text +=
                c == '\\' ? std::string("\\\\") : std::string("\\x") + hex[c >> 4] + hex[c & 15];
        }
    }
    if (line.size() > shown)
        text += "...";
    return text;
}

} // namespace

std::variant<ReadBackSpectrum, std::string> ReadBackSpectrumText(std::string_view content)
{
    if (content.empty())
        return std::string("the file is empty");
    ReadBackSpectrum spectrum;
    while (!content.empty()) {
        const int number = int(spectrum.Lines.size()) + 1;
        if (number > SpectrumFileLines)
            return "it has more than " + std::to_string(SpectrumFileLines) + " lines";
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf)
            line.remove_suffix(1);
        if (end == std::string_view::npos) {
            content = {};
            spectrum.LastLineUnended = true;
        } else {
            content.remove_prefix(end + 1);
            if (!crlf)
                ++spectrum.LinesEndingInLf;
        }
        // After good lines, a last line without its end is where the file
        // was cut, whatever is left of it.
        const bool cut = spectrum.LastLineUnended && number > 1;
        if (!cut && !HasSpectrumLineShape(line))
            return "line " + std::to_string(number) + " is not of the form \"%5d,%12.3f\": '" +
                   Printable(line) + "'";
        if (spectrum.LastLineUnended && number < SpectrumFileLines)
            return "it is cut short inside line " + std::to_string(number) + " of " +
                   std::to_string(SpectrumFileLines);
        spectrum.Lines.push_back(line);
    }
    if (int(spectrum.Lines.size()) < SpectrumFileLines)
        return "it is cut short after line " + std::to_string(spectrum.Lines.size()) + " of " +
               std::to_string(SpectrumFileLines);
    return spectrum;
}

std::optional<LineDifference> FirstDifference(const ReadBackSpectrum &spectrum,
                                              const std::function<double(int)> &countOf)
{
    for (int channel = 0; channel < int(spectrum.Lines.size()); ++channel) {
        std::string expected = SpectrumLine(channel, countOf(channel));
        if (spectrum.Lines[std::size_t(channel)] != expected)
            return LineDifference{channel, std::move(expected),
                                  Printable(spectrum.Lines[std::size_t(channel)])};
    }
    return std::nullopt;
}

} // namespace tervalo
