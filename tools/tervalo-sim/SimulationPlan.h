// The command line of tervalo-sim: a series of measurement steps, read and
// checked before anything runs.
#pragma once

#include "spektrm.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tervalo {

struct SimulationStep
{
    bool Clear = true; // "start" clears, "continue" keeps the counts
    tervalo::Source Source = tervalo::Source::Nincs;
    std::optional<std::int32_t> Gain; // empty: keep the amplifier as it is
    std::int32_t Position = 0;        // potentiometer position 0..999
    std::int64_t Ticks = 0;           // 100 ms ticks
};

struct SimulationPlan
{
    std::string OutputPath; // empty: standard output
    std::vector<SimulationStep> Steps;
};

// A command-line word that cannot be used; the message names it.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

SimulationStep ParseStep(const std::string &word);
SimulationPlan ParseCommandLine(const std::vector<std::string> &arguments);

} // namespace tervalo
