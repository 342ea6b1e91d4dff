#include "Acquisition.h"

namespace tervalo {

template <typename Real>
void BasicAcquisition<Real>::Clear()
{
    Histogram.fill(0);
    TotalCounts = 0;
    TickCount = 0;
    EventIndex = 0;
}

template <typename Real>
std::int32_t BasicAcquisition<Real>::ExpectedEvents(double passFraction) const
{
    const Real rate = Real(m_model.TotalRate);
    const Real expected = Real(1) / Real(10) * rate / (Real(passFraction) * rate * Real(DeadTime) + 1);
    return std::int32_t(RoundHalfEven(expected));
}

template <typename Real>
void BasicAcquisition<Real>::PreRun()
{
    EventIndex = 0;
    PassFraction = 1.0;
    EventsThisTick = ExpectedEvents(1.0);
    std::int32_t inRange = 0;
    for (; EventIndex < EventsThisTick; ++EventIndex) {
        if (DrawEventChannel() >= 0)
            ++inRange;
    }
    // A model without any rate draws nothing; keep the fraction at 1 then.
    if (EventsThisTick > 0)
        PassFraction = double(inRange) / double(EventsThisTick);
    EventIndex = 0;
}

template <typename Real>
void BasicAcquisition<Real>::DrawTick()
{
    const std::int32_t expected = ExpectedEvents(PassFraction);
    const Real spread = m_random.GaussianDeviate<Real>(Real(expected), Real(std::sqrt(double(expected))));
    EventsThisTick = std::int32_t(RoundHalfEven(spread));
    for (; EventIndex < EventsThisTick; ++EventIndex) {
        const int channel = DrawEventChannel();
        if (channel >= 0) {
            ++Histogram[channel];
            ++TotalCounts;
        }
    }
}

template class BasicAcquisition<double>;
template class BasicAcquisition<long double>;

} // namespace tervalo
