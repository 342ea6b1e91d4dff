// The command line of tervalo-sim: a series of measurement steps, read and
// checked before anything runs.
#pragma once

#include "Measurement.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tervalo {

struct SimulationPlan
{
    std::string OutputPath; // empty: standard output
    std::vector<MeasurementStep> Steps;
};

// A command-line word that cannot be used; the message names it.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

MeasurementStep ParseStep(const std::string &word);
SimulationPlan ParseCommandLine(const std::vector<std::string> &arguments);

} // namespace tervalo
