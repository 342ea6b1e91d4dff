#include "Acquisition.h"

namespace tervalo {

template <typename Real> void BasicAcquisition<Real>::Clear()
{
    Histogram.fill(0);
    TotalCounts = 0;
    TickCount = 0;
    m_eventIndex = 0;
}

template <typename Real>
std::int32_t BasicAcquisition<Real>::ExpectedEvents(double passFraction) const
{
    const Real rate = Real(m_model.TotalRate);
    const Real expected =
        Real(1) / Real(10) * rate / (Real(passFraction) * rate * Real(DeadTime) + 1);
    return std::int32_t(RoundHalfEven(expected));
}

template <typename Real> void BasicAcquisition<Real>::PreRun()
{
    m_eventIndex = 0;
    PassFraction = 1.0;
    m_eventsThisTick = ExpectedEvents(1.0);
    const std::int64_t inRange = DrawBatch(false);
    // A model without any rate draws nothing; keep the fraction at 1 then.
    if (m_eventsThisTick > 0)
        PassFraction = double(inRange) / double(m_eventsThisTick);
    m_eventIndex = 0;
}

template <typename Real> void BasicAcquisition<Real>::DrawTick()
{
    const std::int32_t expected = ExpectedEvents(PassFraction);
    const Real spread =
        m_random.GaussianDeviate<Real>(Real(expected), Real(std::sqrt(double(expected))));
    m_eventsThisTick = std::int32_t(RoundHalfEven(spread));
    const std::int64_t recorded = DrawBatch(true);
    TotalCounts += recorded;
}

template <typename Real> std::int64_t BasicAcquisition<Real>::DrawBatch(bool record)
{
    // The draws work on copies of the model and the generator: nothing
    // outside this loop can see them, so the compiler keeps them in
    // registers instead of storing and reloading them around every log().
    const SourceModel model = m_model;
    RandomGenerator random = m_random;
    EventSampler<Real> sampler(model, random);
    std::int32_t index = m_eventIndex;
    std::int64_t inRange = 0;
    for (; index < m_eventsThisTick; ++index) {
        const int channel = ChannelOf(EnergyToChannel<Real>(model, sampler.SampleEventEnergy()));
        if (channel >= 0) {
            if (record)
                ++Histogram[std::size_t(channel)];
            ++inRange;
        }
    }
    m_eventIndex = index;
    m_random = random;
    return inRange;
}

template class BasicAcquisition<double>;
template class BasicAcquisition<long double>;

} // namespace tervalo
