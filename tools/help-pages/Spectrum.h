// A measured spectrum as the program's text export writes it, and the region
// of interest evaluation that the main window shows for it.
#pragma once

#include <QString>

#include <vector>

namespace helppages {

struct Spectrum
{
    std::vector<double> counts; // index = channel

    double At(int channel) const
    {
        return channel >= 0 && channel < int(counts.size()) ? counts[std::size_t(channel)] : 0.0;
    }
    double MaxIn(int first, int last) const;
    double Total() const;
};

// Reads lines "channel,count" (the export format, CR LF or LF). Returns false
// and fills error when the file cannot be read or holds no valid line.
bool LoadSpectrum(const QString &path, Spectrum &spectrum, QString &error);

// Gross count, net count above the straight line between the counts of the
// first and the last channel, and the centroid of the net counts, for the
// channels first..last (first < last).
struct RoiResult
{
    long long gross = 0;
    double net = 0.0;
    double centroid = 0.0;
};
RoiResult EvaluateRoi(const Spectrum &spectrum, int first, int last);

} // namespace helppages
