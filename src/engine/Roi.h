// The region of interest's arithmetic: gross, net above a straight background
// and centroid over the channels low..high of a spectrum. The main window's
// readouts, tervalo-sim's answer key and the help-page figures all come from
// this one function, so they cannot round differently.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tervalo {

struct RoiEvaluation
{
    // Only a region with high > low inside the spectrum is evaluated; an
    // unevaluated one reads 0 everywhere and has no background line.
    bool Evaluated = false;
    std::int64_t Gross = 0; // the counts rounded to whole numbers, summed
    double Net = 0.0;       // the counts above the background line
    // The net-weighted mean channel; where the net is 0 the plain weighted
    // sum is shown, as the readout always has.
    double Centroid = 0.0;
    std::vector<double> Background; // the line's value at low, low + 1, ..., high
};

// countOf gives the count of a channel 0..channelCount - 1. Bounds are taken
// as typed: anywhere in the 32-bit range.
RoiEvaluation EvaluateRoi(const std::function<double(int)> &countOf, int channelCount,
                          std::int32_t low, std::int32_t high);

} // namespace tervalo
