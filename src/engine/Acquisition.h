// The acquisition core: the counting half of a running measurement, without
// clock or display. Each 100 ms tick draws a dead-time-corrected, normally
// spread number of events and counts them in Histogram. The main window's
// AcquisitionLoop and tervalo-sim drive it tick by tick.
#pragma once

#include "rndE.h"
#include "spektrm.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace tervalo {

inline constexpr int ChannelCount = 4097; // channels 0..4096
inline constexpr int LastChannel = ChannelCount - 1;
inline constexpr double DefaultDeadTime = 1.56e-5; // seconds per recorded event

// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), as everywhere
// in the program where a real is rounded to an integer.
template <typename Real> inline Real RoundHalfEven(Real value)
{
    return std::nearbyint(value);
}

// The same for the channel positions of events, which lie within a few
// thousand of zero: adding and taking away 1.5 x 2^52 leaves no fraction
// bits, so the sum rounds to the nearest integer, halves to even, without a
// library call per event.
inline double RoundHalfEvenSmall(double value)
{
    constexpr double shifter = 6755399441055744.0;
    return (value + shifter) - shifter;
}

// The analyser channel of a real channel position, or -1 when the event is
// lost below channel 0 or beyond the last channel. -0.5 counts in channel 0
// and 4096.5 in 4096, since both round to the even neighbour inside.
template <typename Real> inline int ChannelOf(Real position)
{
    if (!(position >= Real(-0.5) && position <= Real(LastChannel) + Real(0.5)))
        return -1;
    if constexpr (std::is_same_v<Real, double>)
        return int(RoundHalfEvenSmall(position));
    else
        return int(RoundHalfEven(position));
}

// Counts are 64-bit: a measurement of months cannot wrap them.
using Spectrum = std::array<std::int64_t, ChannelCount>;

template <typename Real> class BasicAcquisition
{
public:
    BasicAcquisition(const SourceModel &model, RandomGenerator &random)
        : m_model(model), m_random(random), m_sampler(model, random)
    {
        Histogram.fill(0);
    }

    Spectrum Histogram;
    std::int64_t TotalCounts = 0; // events recorded since the last Clear
    std::int64_t TickCount = 0;   // ticks since the last Clear; 10 ticks = 1 s
    double DeadTime = DefaultDeadTime;
    double PassFraction = 1.0; // share of sampled events that land in 0..4096

    // The events drawn for the current tick, and how many of them are done.
    std::int32_t EventsThisTick() const { return m_eventsThisTick; }
    std::int32_t EventIndex() const { return m_eventIndex; }

    // What "Törlés / Start" resets.
    void Clear();

    // N0: the expected events per tick, recorded or not, for a pass fraction.
    std::int32_t ExpectedEvents(double passFraction) const;

    // Draws one tick's worth of events without recording them and sets
    // PassFraction to the share that lands in range. Run at every loop entry.
    void PreRun();

    // Draws the events of one tick into Histogram: the counting steps of a
    // tick, before the wait for the clock.
    void DrawTick();

    // Closes a tick after the wait: the batch is done and one more tick of
    // real time has passed.
    void EndTick()
    {
        m_eventIndex = 0;
        ++TickCount;
    }

    bool AtWholeSecond() const { return TickCount % 10 == 0; }
    std::int64_t RealTimeSeconds() const { return TickCount / 10; }
    double LiveTime() const { return double(TickCount) / 10.0 - double(TotalCounts) * DeadTime; }

    // The automatic stop; compared in 64 bits so that every preset time a
    // 32-bit entry box accepts works.
    bool PresetReached(std::int32_t presetTime) const
    {
        return presetTime > 0 && TickCount >= std::int64_t(presetTime) * 10;
    }

    // One event: energy, channel rule, and whether it was in range.
    int DrawEventChannel()
    {
        const double energy = m_sampler.SampleEventEnergy();
        return ChannelOf(EnergyToChannel<Real>(m_model, energy));
    }

private:
    // Draws the rest of the current batch; returns how many landed in range,
    // counting them in Histogram when asked to.
    std::int64_t DrawBatch(bool record);

    const SourceModel &m_model;
    RandomGenerator &m_random;
    EventSampler<Real> m_sampler;
    std::int32_t m_eventsThisTick = 0;
    std::int32_t m_eventIndex = 0;
};

using Acquisition = BasicAcquisition<double>;

extern template class BasicAcquisition<double>;
extern template class BasicAcquisition<long double>;

} // namespace tervalo
