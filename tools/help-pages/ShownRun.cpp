/*
 * Replays the shown run as one cleared measurement step and returns the histogram it counts,
 * together with its source model.
 */
#include "ShownRun.h"

#include "Main.h"

namespace helppages {

ShownRun ReplayShownRun()
{
    tervalo::MeasurementStep step;
    step.Clear = true;
    step.Source = ShownSource;
    step.Gain = ShownGain;
    step.Position = ShownPosition;
    // Dividing the two durations gives ticks per second; multiplying by the seconds gives the
    // run's tick count.
    step.Ticks = ShownSeconds * (std::chrono::seconds(1) / TForm1::TickLength);
    tervalo::Measurement measurement;
    measurement.Replay(step);
    return {measurement.Histogram(), measurement.Model()};
}

} // namespace helppages
