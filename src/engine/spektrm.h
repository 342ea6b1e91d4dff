// The radiation source model: what the simulated source emits and how the
// amplifier turns a particle energy into an analyser channel. The program keeps
// one SourceModel for its whole life; tests and tervalo-sim make their own.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tervalo {

// One alpha line of a source table. The first five fields are read from a
// table row, the last three are derived from them when the row is parsed.
struct EmissionLine
{
    double Energy = 0.0;     // keV, centre of the line
    double Intensity = 0.0;  // counts per second
    double Sigma = 0.0;      // keV, standard deviation of the Gaussian core
    double TailStart = 0.0;  // multiples of Sigma below Energy where the tail begins
    double TailLength = 0.0; // keV, decay length of the exponential tail
    double TailShift = 0.0;  // keV
    double TailSlope = 0.0;  // 1/keV
    double MixLimit = 0.0;   // 1/keV
};

// The sampler draws from the first MaxLines slots only; the table keeps one
// slot more so that its layout matches the source table format.
inline constexpr int LineSlots = 11;
inline constexpr int MaxLines = 10;

struct SourceTable
{
    double BackgroundRate = 0.0;   // counts per second
    double BackgroundEnergy = 0.0; // keV, mean of the exponential background
    std::array<EmissionLine, LineSlots> Lines{};
    int LineCount = 0;
    // Entry i is the sum of Intensity over lines 0..i; 0 for empty slots.
    std::array<double, LineSlots> CumulativeRate{};
};

enum class Source
{
    Nincs,
    U238U234,
    Ismeretlen
};

// The program-wide model state. KeVPerChannel and DiscriminatorKeV belong to
// the amplifier and are written by the window's controls; SourceTable and
// TotalRate are rebuilt at every start and continuation of a measurement.
struct SourceModel
{
    tervalo::SourceTable SourceTable;
    double TotalRate = 0.0;        // counts per second, all lines plus background
    double KeVPerChannel = 10.0;   // 10 until the gain box first changes
    double DiscriminatorKeV = 0.0; // potentiometer position x 0.5
};

// Raised for a source table that cannot be read; the message names the fault.
class SourceTableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The built-in tables as stored: TAB-separated rows, one per line.
extern const char *const TableA; // "U238 / U234"
extern const char *const TableB; // "Ismeretlen"

std::vector<std::string> SplitRows(std::string_view text);

// Reads a real with "." as the decimal separator whatever the locale, or
// throws "'<text>' is not a valid floating point value".
double ParseReal(std::string_view text);

// The five fields of one table row, TAB-separated, as the table format reads
// them; throws as ParseReal does.
std::array<double, 5> ParseRow(std::string_view row);

// Fills table from the rows of one source table. The table is replaced only
// when every row is valid, so a failed parse leaves it as it was.
void ParseSourceTable(const std::vector<std::string> &rows, SourceTable &table);

// Rebuilds SourceTable and TotalRate for the given source; the amplifier
// values are left alone.
void BuildSourceModel(SourceModel &model, Source source);

// The real channel position of an energy: channel 0 lies at the
// discriminator level.
template <typename Real> inline Real EnergyToChannel(const SourceModel &model, double energy)
{
    return (Real(energy) - Real(model.DiscriminatorKeV)) / Real(model.KeVPerChannel);
}

} // namespace tervalo
