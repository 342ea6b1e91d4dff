// The measurement the help pages show: "U238 / U234" at gain 10 with the
// discriminator at 0, measured for 300 s. The spectrum figure replays it with
// the engine and the main window figure makes it in the window itself; both
// count exactly as tervalo-sim does.
#pragma once

#include "Measurement.h"
#include "spektrm.h"

#include <cstdint>

namespace helppages {

inline constexpr tervalo::Source ShownSource = tervalo::Source::U238U234;
inline constexpr std::int32_t ShownGain = 10;
inline constexpr std::int32_t ShownPosition = 0;
inline constexpr std::int32_t ShownSeconds = 300;

// The counts of the run and the source model it was counted with.
struct ShownRun
{
    tervalo::Spectrum Histogram{};
    tervalo::SourceModel Model;
};

// Replays the run from program start, as tervalo-sim does.
ShownRun ReplayShownRun();

} // namespace helppages
