// The texts of the main window's readouts: real and live time, the cursor's
// channel and count, and the region of interest's gross, net and centroid.
// The window writes them into its boxes and tervalo-sim prints them for the
// jury, so both show the same characters, leading blanks included.
#pragma once

#include "Roi.h"

#include <cstdint>
#include <string>

namespace tervalo {

// What every readout box shows before the program first writes it; the live
// time keeps it until a measurement reaches its first whole second.
inline constexpr char UnwrittenReadout[] = "0";

// "Valós idő (s)": the whole seconds of real time, "%10.0d".
std::string RealTimeText(std::int64_t seconds);

// "Élő idő (s)": the live time in seconds, "%10.3f".
std::string LiveTimeText(double seconds);

// A channel or a whole count in plain decimal: the cursor's "X =", the gross
// and the ROI bounds.
std::string WholeNumberText(std::int64_t value);

// The cursor's "Y =": the channel's count rounded half to even.
std::string CursorCountText(double count);

// The region's "Bruttó", "Nettó" and "Átlag (csatorna)"; an unevaluated
// region reads "0", "     0.000" and "     0.000".
struct RoiTexts
{
    std::string Gross;
    std::string Net;      // "%10.3F"
    std::string Centroid; // "%10.3F"
};
RoiTexts RoiReadoutTexts(const RoiEvaluation &roi);

// The bounds the ROI boxes take when typed: the lower from 0 up, the upper
// up to the last channel. Accepted bounds that do not enclose channels leave
// the region unevaluated.
bool AcceptsRoiLow(std::int64_t low);
bool AcceptsRoiHigh(std::int64_t high);

} // namespace tervalo
