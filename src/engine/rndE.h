// The event sampler and the engine's one random generator. The generator
// starts from the same state at every program start and is never reseeded, so
// a series of measurements gives the same spectra in every run.
//
// The formulas are templates on the type of the intermediates: the program
// evaluates them in double for speed, and the tests check on long series that
// this gives the very same events as 80-bit long double.
#pragma once

#include "spektrm.h"

#include <cmath>
#include <cstdint>

namespace tervalo {

// A linear congruential generator with the full period 2^32.
struct RandomGenerator
{
    std::uint32_t RandomState = 0;

    // A double in [0, 1); advances RandomState by one step.
    double UniformDeviate()
    {
        RandomState = RandomState * 134775813u + 1u;
        return RandomState * (1.0 / 4294967296.0);
    }

    // Polar method; the second deviate of each pair is not kept, so every
    // call consumes an even number of draws.
    template <typename Real> Real GaussianDeviate(Real mean, Real stdDev)
    {
        Real a, s;
        do {
            a = 2 * Real(UniformDeviate()) - 1;
            const Real b = 2 * Real(UniformDeviate()) - 1;
            s = a * a + b * b;
        } while (s >= 1);
        return mean + stdDev * a * std::sqrt(-2 * std::log(s) / s);
    }
};

// Draws particle energies from a source model with a generator; it reads the
// model and writes only the generator's state.
template <typename Real> class EventSampler
{
public:
    EventSampler(const SourceModel &model, RandomGenerator &random)
        : m_model(model), m_random(random)
    {
    }

    // The energy in keV of one particle the source sends into the detector.
    double SampleEventEnergy()
    {
        const SourceTable &table = m_model.SourceTable;
        const Real t = Real(m_random.UniformDeviate()) * Real(m_model.TotalRate);
        const int scanned = table.LineCount < MaxLines ? table.LineCount : MaxLines;
        for (int i = 0; i < scanned; ++i) {
            // Equality picks the slot: t = 60 on "U238 / U234" is line 0.
            if (t <= Real(table.CumulativeRate[i]))
                return SampleLineEnergy(i);
        }
        return double(-Real(table.BackgroundEnergy) *
                      std::log(1 - Real(m_random.UniformDeviate())));
    }

    // The energy in keV of one particle of line slot i: a Gaussian core
    // truncated at the tail junction, or an exponential tail below it.
    double SampleLineEnergy(int i)
    {
        const EmissionLine &line = m_model.SourceTable.Lines[i];
        if (!(line.Sigma > 0))
            return -1.0;
        const Real junction = Real(line.Energy) - Real(line.TailStart) * Real(line.Sigma);
        const Real u = Real(m_random.UniformDeviate());
        // The factor 1.1 (not 1) sets how much of the line lies in the tail.
        if (u * Real(line.MixLimit) > Real(11) / Real(10) * Real(line.TailSlope)) {
            Real r;
            do {
                const Real v = Real(m_random.UniformDeviate());
                r = Real(line.TailLength) * std::log(1 - v) + Real(line.TailShift);
            } while (!(r < junction));
            return double(r);
        }
        Real r;
        do {
            r = m_random.GaussianDeviate<Real>(Real(line.Energy), Real(line.Sigma));
        } while (!(r >= junction));
        return double(r);
    }

private:
    const SourceModel &m_model;
    RandomGenerator &m_random;
};

} // namespace tervalo
