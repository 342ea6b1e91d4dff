/*
 * Rebuilds the window's readouts for a replayed series. AfterTick, called after each tick, keeps
 * the live-time text as the window last wrote it. AtStop then pairs each label with the text that
 * the engine's readout functions give for the final measurement. ReadoutLines writes the pairs as
 * tab-separated lines.
 */
#include "SeriesReadouts.h"

#include "NumberText.h"

namespace tervalo {

std::string PassFractionText(double passFraction)
{
    return FormatFixed(passFraction, 0, 6);
}

void SeriesReadouts::AfterTick(const Measurement &measurement)
{
    // Only whole-second ticks rewrite the text, and m_liveTime is never reset. A later start step
    // therefore leaves the previous text in place until the next whole second; before the first
    // one it stays UnwrittenReadout.
    if (measurement.AtWholeSecond())
        m_liveTime = LiveTimeText(measurement.LiveTime());
}

std::vector<Readout> SeriesReadouts::AtStop(const Measurement &measurement,
                                            const std::vector<ReadoutRequest> &requests) const
{
    // The four fixed readouts come first, then one group per request, in the order the requests
    // were given.
    std::vector<Readout> readouts = {
        {"Valós idő (s)", RealTimeText(measurement.RealTimeSeconds())},
        {"Élő idő (s)", m_liveTime},
        {"Beütések összesen", WholeNumberText(measurement.TotalCounts())},
        {"Áthaladási arány", PassFractionText(measurement.PassFraction())},
    };
    // The window's chart holds the counts as reals.
    const auto countOf = [&measurement](int channel) {
        // The index is not checked here; ParseCursor keeps a cursor channel within 0 to
        // LastChannel when the command line is read.
        return double(measurement.Histogram()[std::size_t(channel)]);
    };
    for (const ReadoutRequest &request : requests) {
        if (const auto *roi = std::get_if<RoiRequest>(&request)) {
            const RoiTexts texts =
                RoiReadoutTexts(EvaluateRoi(countOf, ChannelCount, roi->Low, roi->High));
            readouts.push_back({"-tól", WholeNumberText(roi->Low)});
            readouts.push_back({"-ig", WholeNumberText(roi->High)});
            readouts.push_back({"Bruttó", texts.Gross});
            readouts.push_back({"Nettó", texts.Net});
            readouts.push_back({"Átlag (csatorna)", texts.Centroid});
        } else {
            // Any request that is not a RoiRequest is taken to be a CursorRequest; std::get throws
            // std::bad_variant_access if it is neither.
            const int channel = std::get<CursorRequest>(request).Channel;
            readouts.push_back({"X =", WholeNumberText(channel)});
            readouts.push_back({"Y =", CursorCountText(countOf(channel))});
        }
    }
    return readouts;
}

std::string ReadoutLines(const std::vector<Readout> &readouts)
{
    std::string lines;
    // An empty list of readouts gives an empty string.
    for (const Readout &readout : readouts)
        lines += readout.Name + '\t' + readout.Text + '\n';
    return lines;
}

} // namespace tervalo
