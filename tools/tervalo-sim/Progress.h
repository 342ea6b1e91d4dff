// The progress line that tervalo-sim shows on a terminal during a long run:
// how many ticks are done, how fast they go and how long the rest will take.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tervalo {

// "tick 25600 of 100000 (26 %), 4100 ticks/s, 0:18 left"
std::string ProgressText(std::int64_t done, std::int64_t total, double elapsedSeconds);

// Shows the progress line on standard error when that is a terminal, from one
// second into the run and at most five times a second.
class Progress
{
public:
    explicit Progress(std::int64_t totalTicks);

    void Update(std::int64_t ticksDone);
    // Wipes the line, so the summary starts on a clean one.
    void Finish();

private:
    std::int64_t m_total;
    bool m_enabled;
    std::size_t m_shownLength = 0;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastShown;
};

} // namespace tervalo
