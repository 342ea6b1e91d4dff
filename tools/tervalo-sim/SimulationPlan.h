// The command line of tervalo-sim: a series of measurement steps, read and
// checked before anything runs.
#pragma once

#include "Measurement.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tervalo {

// A region of interest typed into the ROI boxes, and a cursor position.
struct RoiRequest
{
    std::int32_t Low = 0;
    std::int32_t High = 0;
};
struct CursorRequest
{
    std::int32_t Channel = 0;
};
using ReadoutRequest = std::variant<RoiRequest, CursorRequest>;

struct SimulationPlan
{
    std::string OutputPath; // "-": standard output; empty: the spectrum is not written
    std::vector<MeasurementStep> Steps;
    // Print the window's readouts after the series, with the regions and
    // cursor positions in the order given.
    bool Readouts = false;
    std::vector<ReadoutRequest> Requests;
    std::string CheckPath; // not empty: compare this file with the series' spectrum
};

// A command-line word that cannot be used; the message names it.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

MeasurementStep ParseStep(const std::string &word);
// LOW:HIGH, each bound as its box takes it: the lower from 0 up, the upper up
// to 4096.
RoiRequest ParseRoi(const std::string &word);
// A channel 0..4096 where the cursor stands.
CursorRequest ParseCursor(const std::string &word);
SimulationPlan ParseCommandLine(const std::vector<std::string> &arguments);

} // namespace tervalo
