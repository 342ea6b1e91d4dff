// The main window's readouts after a replayed series that ends with Stop, as
// tervalo-sim --readouts prints them for the jury: the texts come from the
// engine's readout functions, which the window's boxes use too.
#pragma once

#include "Measurement.h"
#include "Readouts.h"
#include "SimulationPlan.h"

#include <string>
#include <vector>

namespace tervalo {

// One line of the output: the readout's name (its label in the window) and
// its text exactly as the window shows it.
struct Readout
{
    std::string Name;
    std::string Text;
};

// The pass fraction with six decimals, as the summary and the readouts show it.
std::string PassFractionText(double passFraction);

class SeriesReadouts
{
public:
    // To be called after every tick of the series: the window writes the live
    // time only when the ticks reach a whole second, and no start clears it.
    void AfterTick(const Measurement &measurement);

    // The readouts at the end: real time as Stop writes it, live time as last
    // written, the total count and the pass fraction of the last step, then
    // for each request a region's bounds, gross, net and centroid or the
    // cursor's channel and count.
    std::vector<Readout> AtStop(const Measurement &measurement,
                                const std::vector<ReadoutRequest> &requests) const;

private:
    std::string m_liveTime = UnwrittenReadout;
};

// "name<TAB>text" lines, each ending in LF.
std::string ReadoutLines(const std::vector<Readout> &readouts);

} // namespace tervalo
