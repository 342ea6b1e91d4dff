// Reading and writing numbers as the program shows them: the integer reading
// of every entry box, and the fixed formats of the readouts and the spectrum
// file, always with "." as the decimal separator whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervalo {

// The whole-number rule of the entry boxes: optional leading blanks, then an
// optional sign and decimal digits within the 32-bit range, or a hexadecimal
// number after $, x, X, 0x or 0X with at most eight significant digits (any
// 32-bit pattern). Nothing may follow; an empty text is no number.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// An entry's text without the blanks and control characters (every character
// up to the blank) before and after it, as the code and gain boxes take it.
std::string_view TrimControls(std::string_view text);

// printf's "%<width>.<decimals>f" in the C locale: right-aligned, padded with
// blanks, never cut.
std::string FormatFixed(double value, int width, int decimals);

// "%<width>d" for a whole number: right-aligned, padded with blanks. This is
// also the readouts' "%10.0d", which prints zero as the digit 0.
std::string FormatInteger(std::int64_t value, int width);

// One line of the spectrum text file without its CR LF: "%5d,%12.3f".
std::string SpectrumLine(int channel, double count);

} // namespace tervalo
