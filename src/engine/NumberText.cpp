/*
 * Parses the integers typed into entry boxes and writes numbers padded with blanks. ReadInteger
 * drops leading blanks and picks the hexadecimal or the decimal reader by its prefix. Each reader
 * rejects any character that is not a digit, so text after the number makes the whole text fail.
 * The formatting goes through to_chars and to_string, which ignore the locale, and then pads on
 * the left to the width without ever cutting.
 */
#include "NumberText.h"

#include <array>
#include <charconv>

namespace tervalo {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string PadLeft(std::string text, int width)
{
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

std::optional<std::int32_t> ReadHexadecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        // Leading zeros do not count toward the limit, so "0000000001" passes, but any nine
        // significant digits fail.
        if (significant > 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value * 16 + std::uint64_t(digit);
    }
    // At most eight digits fit 32 bits, and "FFFFFFFF" reads as 4294967295, which the unsigned
    // cast turns into -1.
    return std::int32_t(std::uint32_t(value));
}

std::optional<std::int32_t> ReadDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Allowing one past INT32_MAX lets "-2147483648" through, and the check below then rejects
        // "+2147483648".
        if (value > std::int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // "$1F" and "x1F" both give 31; "0x" alone leaves no digits and gives no number.
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return ReadHexadecimal(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ReadHexadecimal(text.substr(2));
    return ReadDecimal(text);
}

std::string_view TrimControls(std::string_view text)
{
    // The test is on unsigned bytes, so bytes of 128 and above, such as UTF-8 letters, are kept.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string FormatFixed(double value, int width, int decimals)
{
    // Large enough for any double in fixed notation.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return PadLeft(std::string(buffer.data(), result.ptr), width);
}

std::string FormatInteger(std::int64_t value, int width)
{
    return PadLeft(std::to_string(value), width);
}

std::string SpectrumLine(int channel, double count)
{
    // Channel 7 with a count of 12.5 gives "    7,      12.500".
    return FormatInteger(channel, 5) + "," + FormatFixed(count, 12, 3);
}

} // namespace tervalo
