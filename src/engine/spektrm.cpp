/*
 * Turns TAB-separated source table text into a SourceTable and builds the SourceModel from it.
 * SplitRows cuts the text at LF, ParseRow splits each row into five numbers through ParseReal, and
 * ParseSourceTable checks them and derives each line's cumulative rate, tail shift, tail slope and
 * mix limit. Row 0 is the background row and every later row is one emission line.
 * BuildSourceModel picks a built-in table by Source and sums TotalRate. Every fault throws
 * SourceTableError.
 */
#include "spektrm.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tervalo {

const char *const TableA = "1\t10000\t1\t1\t30\n"
                           "4722\t60\t12\t1.5\t30\n"
                           "4775\t150\t12\t1.5\t30\n"
                           "4151\t47\t12\t1.5\t30\n"
                           "4198\t163\t12\t1.5\t30\n";

const char *const TableB = "1\t10000\t1\t1\t30\n"
                           "5105\t62\t12\t1.5\t30\n"
                           "5144\t87\t8\t1.5\t30\n"
                           "5157\t361\t8\t1.5\t30\n"
                           "5388\t11\t10\t1.5\t30\n"
                           "5442\t59\t10\t1.5\t30\n"
                           "5485\t377\t10\t1.5\t30\n"
                           "6076\t105\t12\t1.5\t30\n"
                           "6118\t585\t12\t1.5\t30\n";

namespace {

// Bounds that keep the sampler's rejection loops short and its arithmetic
// finite. The built-in tables lie far inside them.
constexpr double LargestMagnitude = 1e9;
constexpr double LargestTailStart = 4.0; // tail acceptance e^-8, about 1 in 3000
constexpr double ShortestTail = 1e-3;    // keV; shorter tails vanish in rounding

// Accepts an optional sign, digits with an optional fraction and at least one mantissa digit, then
// an optional exponent that needs its own digits. So ".5" and "5." pass, while "", ".", "1e",
// blanks, "inf", "nan" and hex forms fail before from_chars sees them.
bool IsDecimalReal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == text.size();
}

std::string_view Trimmed(std::string_view text)
{
    // Blanks and control characters, as the table format says.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// Rows are counted from 0, so the background row is "row 0" in messages and the first emission
// line is row 1.
[[noreturn]] void Refuse(std::size_t row, const std::string &what)
{
    std::ostringstream message;
    message << "source table row " << row << ": " << what;
    throw SourceTableError(message.str());
}

// Energy and Sigma are not checked here, so a line with Sigma 0 or below is kept.
void CheckLine(std::size_t row, const EmissionLine &line)
{
    if (line.Intensity < 0)
        Refuse(row, "the intensity must not be negative");
    if (line.TailStart < 0 || line.TailStart > LargestTailStart)
        Refuse(row, "the tail start must lie between 0 and 4 sigma");
    if (line.TailLength < 0)
        Refuse(row, "the tail length must not be negative");
    if (line.TailLength > 0 && line.TailLength < ShortestTail)
        Refuse(row, "the tail length must be 0 or at least 0.001 keV");
}

} // namespace

// Splits at LF only, so a CR stays in its row. Empty text gives no rows, a final LF adds no empty
// row, and "a\n\n" gives "a" and "".
std::vector<std::string> SplitRows(std::string_view text)
{
    std::vector<std::string> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        rows.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return rows;
}

// A row with fewer than four TABs leaves the later fields empty, and ParseReal throws on the first
// of them. Extra TABs stay in the fifth field and make it fail too.
std::array<double, 5> ParseRow(std::string_view row)
{
    std::array<double, 5> fields{};
    for (int f = 0; f < 4; ++f) {
        const std::size_t tab = row.find('\t');
        const std::string_view field = tab == std::string_view::npos ? row : row.substr(0, tab);
        fields[f] = ParseReal(Trimmed(field));
        row = tab == std::string_view::npos ? std::string_view() : row.substr(tab + 1);
    }
    // The fifth field is the whole rest of the row, untrimmed.
    fields[4] = ParseReal(row);
    return fields;
}

double ParseReal(std::string_view text)
{
    double value = 0.0;
    bool valid = IsDecimalReal(text);
    if (valid) {
        // from_chars takes no leading plus sign.
        const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be consumed. A value beyond the range of double returns an error
        // code, so it is refused as well.
        valid = error == std::errc() && end == digits.data() + digits.size();
    }
    if (!valid)
        throw SourceTableError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

void ParseSourceTable(const std::vector<std::string> &rows, SourceTable &table)
{
    if (rows.empty())
        throw SourceTableError("a source table needs at least its background row");
    // rows is not empty here, so the subtraction cannot wrap. Twelve rows mean eleven lines and
    // are refused, even though the table has eleven slots.
    if (rows.size() - 1 > std::size_t(MaxLines)) {
        throw SourceTableError("a source table holds at most 10 emission lines, not " +
                               std::to_string(rows.size() - 1));
    }

    // Built in a local copy and assigned at the end, so a throw from any row leaves the caller's
    // table untouched.
    SourceTable parsed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::array<double, 5> fields = ParseRow(rows[r]);
        for (double value : fields) {
            // Bounds all five fields of every row, including the background row's fields that are
            // never stored.
            if (std::fabs(value) > LargestMagnitude)
                Refuse(r, "every value must lie within 1e9 in size");
        }
        if (r == 0) {
            // Only fields 1 and 4 of the background row are kept.
            parsed.BackgroundRate = fields[1];
            parsed.BackgroundEnergy = fields[4];
            if (parsed.BackgroundRate < 0)
                Refuse(r, "the background rate must not be negative");
            continue;
        }
        const std::size_t i = r - 1;
        EmissionLine &line = parsed.Lines[i];
        line.Energy = fields[0];
        line.Intensity = fields[1];
        line.Sigma = fields[2];
        line.TailStart = fields[3];
        line.TailLength = fields[4];
        CheckLine(r, line);
        // For TableA the entries are 60, 210, 257 and 420, running sums of the intensities that
        // the sampler compares its draw against.
        parsed.CumulativeRate[i] =
            i == 0 ? line.Intensity : parsed.CumulativeRate[i - 1] + line.Intensity;
        // Derived with extended intermediates and stored as doubles, so that
        // 1/30 + 0.125 is rounded once, not twice.
        using Extended = long double;
        // With Sigma 0, TailShift and TailSlope stay 0. For TableA's first line: TailShift =
        // 1.5·1.5·30/2 + 4722 − 1.5·12 = 4737.75 and TailSlope = 1.5/12 = 0.125.
        if (line.Sigma != 0) {
            const Extended start = line.TailStart;
            line.TailShift = double(start * start * Extended(line.TailLength) / 2 +
                                    Extended(line.Energy) - start * Extended(line.Sigma));
            line.TailSlope = double(start / Extended(line.Sigma));
        }
        // A zero TailLength makes MixLimit equal TailSlope, avoiding a division by zero.
        // Otherwise, for example, 1/30 + 0.125.
        line.MixLimit = line.TailLength != 0
                            ? double(1 / Extended(line.TailLength) + Extended(line.TailSlope))
                            : line.TailSlope;
    }
    parsed.LineCount = int(rows.size()) - 1;
    table = parsed;
}

void BuildSourceModel(SourceModel &model, Source source)
{
    SourceTable table;
    switch (source) {
    // No emission lines: LineCount stays 0, so TotalRate is the background rate alone.
    case Source::Nincs:
        table.BackgroundRate = 10000;
        table.BackgroundEnergy = 30;
        break;
    case Source::U238U234:
        ParseSourceTable(SplitRows(TableA), table);
        break;
    case Source::Ismeretlen:
        ParseSourceTable(SplitRows(TableB), table);
        break;
    }
    model.SourceTable = table;
    // For TableA: 420 + 10000 = 10420 counts per second.
    model.TotalRate = (table.LineCount > 0 ? table.CumulativeRate[table.LineCount - 1] : 0.0) +
                      table.BackgroundRate;
}

} // namespace tervalo
