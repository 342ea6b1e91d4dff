/*
 * Holds a spectrum as counts indexed by channel, read from the export's "channel,count" lines,
 * where At reads any out-of-range channel as zero. It also sums a region of interest against a
 * straight-line background between the region's two end channels.
 */
#include "Spectrum.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace helppages {

double Spectrum::MaxIn(int first, int last) const
{
    // Starts from zero, so an empty range, or one holding only negative counts, gives 0.
    double best = 0.0;
    for (int c = first; c <= last; ++c)
        best = std::max(best, At(c));
    return best;
}

double Spectrum::Total() const
{
    double sum = 0.0;
    for (double v : counts)
        sum += v;
    return sum;
}

bool LoadSpectrum(const QString &path, Spectrum &spectrum, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Cleared first, so a reused spectrum keeps nothing from an earlier load.
    spectrum.counts.clear();
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const int comma = line.indexOf(QLatin1Char(','));
        bool okChannel = false;
        bool okCount = false;
        // A missing comma, or one in first place, leaves okChannel false and rejects the line.
        const int channel = comma > 0 ? line.left(comma).trimmed().toInt(&okChannel) : -1;
        const double count = comma > 0 ? line.mid(comma + 1).trimmed().toDouble(&okCount) : 0.0;
        if (!okChannel || !okCount || channel < 0 || channel > 4096) {
            error = QStringLiteral("%1:%2: not a line \"channel,count\"").arg(path).arg(lineNumber);
            return false;
        }
        // Channels not listed stay zero; a repeated channel keeps the count from its last line.
        if (std::size_t(channel) >= spectrum.counts.size())
            spectrum.counts.resize(std::size_t(channel) + 1, 0.0);
        spectrum.counts[std::size_t(channel)] = count;
    }
    if (spectrum.counts.empty()) {
        error = QStringLiteral("%1 holds no spectrum").arg(path);
        return false;
    }
    return true;
}

RoiResult EvaluateRoi(const Spectrum &spectrum, int first, int last)
{
    RoiResult r;
    if (last <= first)
        return r;
    const double yLow = spectrum.At(first);
    const double yHigh = spectrum.At(last);
    // E.g. a count of 10 at channel 100 and 30 at channel 110 give a slope of 2, so channel 105's
    // background is 20.
    const double slope = (yHigh - yLow) / double(last - first);
    double weighted = 0.0;
    for (int i = first; i <= last; ++i) {
        const double y = spectrum.At(i);
        const double background = double(i - first) * slope + yLow;
        r.gross += std::llround(y);
        r.net += y - background;
        weighted += (y - background) * double(i);
    }
    // When the net is zero, the unscaled sum is returned instead of dividing by zero.
    r.centroid = r.net != 0.0 ? weighted / r.net : weighted;
    return r;
}

} // namespace helppages
