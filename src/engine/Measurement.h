// The instrument's measurement session: the amplifier and discriminator
// settings, the source model, the random generator and the acquisition core,
// kept together and driven in the one order the program uses. The main window
// owns one for the program's whole life; tervalo-sim, the help-page generator,
// the benchmarks and the tests make their own, and so count alike.
#pragma once

#include "Acquisition.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tervalo {

// keV per channel of the amplifier at a gain: the gain box's whole number.
inline double KeVPerChannelAtGain(std::int32_t gain)
{
    return 35.0 / double(gain);
}

// The discriminator level in keV at a potentiometer position 0..999.
inline double DiscriminatorAtPosition(std::int32_t position)
{
    return position * 0.5;
}

// One start or continuation of a measurement as tervalo-sim and the tests
// replay it: the settings made before the button, the source, and the ticks.
struct MeasurementStep
{
    bool Clear = true; // "Törlés / Start" clears, "Folytatás" keeps the counts
    tervalo::Source Source = tervalo::Source::Nincs;
    std::optional<std::int32_t> Gain; // empty: the amplifier as it is
    std::int32_t Position = 0;        // potentiometer position 0..999
    std::int64_t Ticks = 0;           // 100 ms ticks
};

template <typename Real> class BasicMeasurement
{
public:
    // As at program start: 10 keV per channel, the discriminator at 0 and
    // the model built for "Nincs".
    BasicMeasurement() { BuildSourceModel(m_model, Source::Nincs); }
    BasicMeasurement(const BasicMeasurement &) = delete;
    BasicMeasurement &operator=(const BasicMeasurement &) = delete;

    // The amplifier follows the gain box; a gain of 0 cannot divide and
    // leaves the amplifier as it is (false).
    bool SetGain(std::int32_t gain)
    {
        if (gain == 0)
            return false;
        m_model.KeVPerChannel = KeVPerChannelAtGain(gain);
        return true;
    }

    void SetDiscriminatorPosition(std::int32_t position)
    {
        m_model.DiscriminatorKeV = DiscriminatorAtPosition(position);
    }

    // "Törlés / Start": the counts and times cleared and the model rebuilt
    // for the source. The pass fraction is measured at Enter.
    void Start(Source source)
    {
        m_acquisition.Clear();
        BuildSourceModel(m_model, source);
    }

    // "Folytatás": the model rebuilt, the counts and times kept.
    void Continue(Source source) { BuildSourceModel(m_model, source); }

    // The entry of the acquisition loop: the unrecorded pre-run that
    // measures the pass fraction.
    void Enter() { m_acquisition.PreRun(); }

    // One tick. The window waits for the clock between drawing the events
    // and closing the tick; everyone else calls Tick.
    void DrawTick() { m_acquisition.DrawTick(); }
    void EndTick() { m_acquisition.EndTick(); }
    void Tick()
    {
        DrawTick();
        EndTick();
    }

    // A whole step, as the window runs it from its controls; afterTick sees
    // each tick's end.
    void Replay(const MeasurementStep &step, const std::function<void()> &afterTick = {})
    {
        if (step.Gain)
            SetGain(*step.Gain);
        SetDiscriminatorPosition(step.Position);
        if (step.Clear)
            Start(step.Source);
        else
            Continue(step.Source);
        Enter();
        for (std::int64_t tick = 0; tick < step.Ticks; ++tick) {
            Tick();
            if (afterTick)
                afterTick();
        }
    }

    const Spectrum &Histogram() const { return m_acquisition.Histogram; }
    std::int64_t TotalCounts() const { return m_acquisition.TotalCounts; }
    std::int64_t TickCount() const { return m_acquisition.TickCount; }
    double PassFraction() const { return m_acquisition.PassFraction; }
    double DeadTime() const { return m_acquisition.DeadTime; }
    std::int32_t EventsThisTick() const { return m_acquisition.EventsThisTick(); }
    bool AtWholeSecond() const { return m_acquisition.AtWholeSecond(); }
    std::int64_t RealTimeSeconds() const { return m_acquisition.RealTimeSeconds(); }
    double LiveTime() const { return m_acquisition.LiveTime(); }
    bool PresetReached(std::int32_t presetTime) const
    {
        return m_acquisition.PresetReached(presetTime);
    }
    const SourceModel &Model() const { return m_model; }
    const RandomGenerator &Random() const { return m_random; }

private:
    SourceModel m_model;
    RandomGenerator m_random;
    BasicAcquisition<Real> m_acquisition{m_model, m_random};
};

using Measurement = BasicMeasurement<double>;

} // namespace tervalo
