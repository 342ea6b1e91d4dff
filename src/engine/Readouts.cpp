/*
 * Turns measurement values into readout strings using NumberText's padded formats. Each ROI bound
 * check tests one side only, and EvaluateRoi decides whether low and high enclose any channels.
 */
#include "Readouts.h"

#include "Acquisition.h"
#include "NumberText.h"

namespace tervalo {

std::string RealTimeText(std::int64_t seconds)
{
    return FormatInteger(seconds, 10);
}

std::string LiveTimeText(double seconds)
{
    return FormatFixed(seconds, 10, 3);
}

std::string WholeNumberText(std::int64_t value)
{
    return std::to_string(value);
}

std::string CursorCountText(double count)
{
    // Rounds halves to even, so 2.5 shows as "2" and 3.5 as "4".
    return WholeNumberText(std::int64_t(RoundHalfEven(count)));
}

RoiTexts RoiReadoutTexts(const RoiEvaluation &roi)
{
    return {WholeNumberText(roi.Gross), FormatFixed(roi.Net, 10, 3),
            FormatFixed(roi.Centroid, 10, 3)};
}

bool AcceptsRoiLow(std::int64_t low)
{
    return low >= 0;
}

bool AcceptsRoiHigh(std::int64_t high)
{
    return high <= LastChannel;
}

} // namespace tervalo
