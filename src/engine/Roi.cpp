/*
 * Evaluates a region by drawing a straight background between the counts at low and high. Over
 * low..high inclusive it then sums the gross counts, the net counts above that line and the
 * net-weighted channel.
 */
#include "Roi.h"

#include "Acquisition.h"

namespace tervalo {

RoiEvaluation EvaluateRoi(const std::function<double(int)> &countOf, int channelCount,
                          std::int32_t low, std::int32_t high)
{
    RoiEvaluation roi;
    // A bound typed outside the spectrum leaves the region unevaluated.
    if (!(high > low && low >= 0 && high < channelCount))
        return roi;
    roi.Evaluated = true;
    const double first = countOf(low);
    const double last = countOf(high);
    // Since high > low, the divisor is never zero. With a count of 4 at channel 10 and 8 at
    // channel 14, the slope is 1 and the background at channel 12 is 6.
    const double slope = (last - first) / double(high - low);
    double weighted = 0.0;
    roi.Background.reserve(std::size_t(high - low) + 1);
    for (int channel = low; channel <= high; ++channel) {
        const double count = countOf(channel);
        roi.Gross += std::int64_t(RoundHalfEven(count));
        const double background = double(channel - low) * slope + first;
        roi.Background.push_back(background);
        // The line passes through both end counts, so the two end channels add nothing to the net.
        roi.Net += count - background;
        weighted += (count - background) * channel;
    }
    roi.Centroid = roi.Net != 0 ? weighted / roi.Net : weighted;
    return roi;
}

} // namespace tervalo
