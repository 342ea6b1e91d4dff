/* A plain C rendering of the event draws in double, written straight from the
 * algorithms without any of the engine's code: the yardstick the engine's
 * speed is measured against. */
#include "PlainC.h"

#include <math.h>

/* The generator's only state: shared by every draw and reset to zero by plain_c_setup. */
static unsigned int state;

/* A 32-bit linear congruential step that wraps modulo 2^32 through unsigned arithmetic. Dividing
   by 2^32 maps it to [0, 1). */
static double uniform(void)
{
    state = state * 134775813u + 1u;
    return state * (1.0 / 4294967296.0);
}

/* Polar method: points outside the unit disc are rejected. Only one of the two normal values a
   point yields is used. */
static double gaussian(double mean, double sd)
{
    double a, b, s;
    do {
        a = 2 * uniform() - 1;
        b = 2 * uniform() - 1;
        s = a * a + b * b;
    } while (s >= 1);
    return mean + sd * a * sqrt(-2 * log(s) / s);
}

struct line
{
    double energy, sigma, start, length, shift, slope, mix, cumulative;
};
static struct line lines[10];
static int line_count;
static double total_rate, background_energy, kev_per_channel, discriminator;

/* Row columns are energy, rate, sigma, start and length. Row 0 is the background, whose column 4
   is the mean of its exponential energy. Line rates are accumulated so that one uniform draw can
   pick a line. */
void plain_c_setup(const double (*rows)[5], int count, double kev, double discriminator_kev)
{
    double cumulative = 0;
    int i;
    line_count = count - 1;
    background_energy = rows[0][4];
    for (i = 1; i < count; ++i) {
        struct line *l = &lines[i - 1];
        l->energy = rows[i][0];
        l->sigma = rows[i][2];
        l->start = rows[i][3];
        l->length = rows[i][4];
        l->shift = l->start * l->start * l->length / 2 + l->energy - l->start * l->sigma;
        l->slope = l->start / l->sigma;
        l->mix = 1 / l->length + l->slope;
        cumulative += rows[i][1];
        l->cumulative = cumulative;
    }
    total_rate = cumulative + rows[0][1];
    kev_per_channel = kev;
    discriminator = discriminator_kev;
    state = 0;
}

/* The join point is x0. One uniform draw picks either the exponential tail, whose draws are
   repeated until they fall below x0, or the Gaussian, whose draws are repeated until they reach
   x0. */
static double line_energy(const struct line *l)
{
    double x0 = l->energy - l->start * l->sigma, r;
    if (uniform() * l->mix > 1.1 * l->slope) {
        do
            r = l->length * log(1 - uniform()) + l->shift;
        while (!(r < x0));
    } else {
        do
            r = gaussian(l->energy, l->sigma);
        while (!(r >= x0));
    }
    return r;
}

long long plain_c_events(long long count, long long *histogram)
{
    long long recorded = 0, n;
    for (n = 0; n < count; ++n) {
        /* With t in [0, total_rate), the first line whose cumulative rate reaches t is chosen. If
           t lies beyond all line rates, i equals line_count and the background is drawn. */
        double t = uniform() * total_rate, e, position;
        int i;
        for (i = 0; i < line_count; ++i)
            if (t <= lines[i].cumulative)
                break;
        e = i < line_count ? line_energy(&lines[i]) : -background_energy * log(1 - uniform());
        /* For example, e = 7 keV at 3.5 keV per channel gives position 2, which is recorded in
           channel 2. */
        position = (e - discriminator) / kev_per_channel;
        if (position >= -0.5 && position <= 4096.5) {
            ++histogram[(int)nearbyint(position)];
            ++recorded;
        }
    }
    return recorded;
}
