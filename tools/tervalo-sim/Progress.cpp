/*
 * Builds and shows the progress line. ProgressText makes the text from counts and elapsed time.
 * Progress decides when to print it to standard error, redraws it in place after a carriage
 * return, and remembers the longest line so that Finish can blank it.
 */
#include "Progress.h"

#include "System.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tervalo {

namespace {

std::string Duration(double seconds)
{
    // The time is rounded to whole seconds: 75.4 gives "1:15" and 3725 gives "1:02:05".
    const long long whole = std::llround(seconds);
    char text[32];
    if (whole < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    return text;
}

} // namespace

std::string ProgressText(std::int64_t done, std::int64_t total, double elapsedSeconds)
{
    // With no time elapsed the rate is 0 and the time left is left out; a total of 0 shows as 100
    // %. For 25600 of 100000 after 6.24 s, the rate is about 4103, which leaves 74400 / 4103 ≈ 18
    // s, shown as "0:18".
    const double rate = elapsedSeconds > 0 ? double(done) / elapsedSeconds : 0.0;
    char text[128];
    std::snprintf(text, sizeof text, "tick %lld of %lld (%.0f %%), %.0f ticks/s",
                  static_cast<long long>(done), static_cast<long long>(total),
                  total > 0 ? 100.0 * double(done) / double(total) : 100.0, rate);
    std::string line = text;
    if (rate > 0)
        line += ", " + Duration(double(total - done) / rate) + " left";
    return line;
}

Progress::Progress(std::int64_t totalTicks)
    : m_total(totalTicks), m_enabled(IsTerminal(stderr)), m_start(std::chrono::steady_clock::now()),
      m_lastShown(m_start)
{
}

void Progress::Update(std::int64_t ticksDone)
{
    // The clock is read only when ticksDone is a multiple of 256, so most calls return after a
    // single test.
    if (!m_enabled || ticksDone % 256 != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_start < std::chrono::seconds(1) ||
        now - m_lastShown < std::chrono::milliseconds(200))
        return;
    m_lastShown = now;
    const std::string line =
        ProgressText(ticksDone, m_total, std::chrono::duration<double>(now - m_start).count());
    // Padded to the last line's length, so a shorter line leaves nothing behind.
    std::fprintf(stderr, "\r%-*s", int(m_shownLength), line.c_str());
    std::fflush(stderr);
    // This keeps the longest line so far, not the last one, so the padding always covers whatever
    // is still on screen.
    m_shownLength = std::max(m_shownLength, line.size());
}

void Progress::Finish()
{
    // If no line was ever shown, nothing was printed and nothing is wiped.
    if (m_shownLength > 0)
        std::fprintf(stderr, "\r%*s\r", int(m_shownLength), "");
}

} // namespace tervalo
