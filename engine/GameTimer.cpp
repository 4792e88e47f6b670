/*
 * Keeps the running game's clock as offsets from the platform millisecond clock: start anchors
 * actual time, a pause freezes it in elapsedAtPause, and time stops are taken out of it to give
 * game time. GetGameTime is the one place a finished stop is folded into the total. Saving writes
 * the actual time, not the raw clock, so loading can re-anchor start to the current clock.
 */
#include "engine/GameTimer.h"

#include "data/SavedGameArchive.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"

void GameTimer::Reset()
{
    start = Clock::GetTicks();
    elapsedAtPause = 0;
    timeStopStart = 0;
    timeStopTotal = 0;
    paused = false;
}

uint32_t GameTimer::GetTicks() const
{
    return Clock::GetTicks();
}

uint32_t GameTimer::GetActualTime() const
{
    // Unsigned subtraction keeps the difference right even when the clock value wraps past 32
    // bits.
    return paused ? elapsedAtPause : Clock::GetTicks() - start;
}

uint32_t GameTimer::GetGameTime()
{
    const uint32_t actual = GetActualTime();
    if (timeStopStart != 0) {
        // Widened to 64 bits so start plus duration cannot wrap. While the stop runs, game time
        // stays frozen: a stop begun at actual 1000 with a total of 200 reports 800 until actual
        // 43857.
        if (static_cast<uint64_t>(actual) < static_cast<uint64_t>(timeStopStart) + TimeStopDuration)
            return timeStopStart - timeStopTotal;
        // The stop is over: all of it, however late this query comes, is left out.
        timeStopTotal += actual - timeStopStart;
        timeStopStart = 0;
    }
    return actual - timeStopTotal;
}

uint32_t GameTimer::StartTimeStop()
{
    const uint32_t actual = GetActualTime();
    // Restarting folds the part already run into the total: a stop from 1000 restarted at 5000
    // adds 4000.
    if (timeStopStart != 0)
        timeStopTotal += actual - timeStopStart;
    timeStopStart = actual;
    return actual;
}

int32_t GameTimer::GetRemainingTimeStop() const
{
    if (timeStopStart == 0)
        return 0;
    return static_cast<int32_t>(timeStopStart + TimeStopDuration - GetActualTime());
}

void GameTimer::Pause()
{
    if (paused)
        return;
    elapsedAtPause = Clock::GetTicks() - start;
    paused = true;
}

void GameTimer::Resume()
{
    if (!paused)
        return;
    // Moves the anchor so that actual time carries on from where the pause froze it.
    start = Clock::GetTicks() - elapsedAtPause;
    paused = false;
}

template <typename Self, typename Archive> bool GameTimer::Sync(Self& timer, Archive& archive)
{
    uint32_t actual = 0;
    if constexpr (!Archive::Loading)
        actual = timer.GetActualTime();
    // Each read that fails leaves its value at 0.
    const bool readActual = archive.U32(actual);
    const bool readStart = archive.U32(timer.timeStopStart);
    const bool readTotal = archive.U32(timer.timeStopTotal);
    if constexpr (Archive::Loading) {
        // Re-anchors the clock so actual time continues from the stored value, with the timer
        // running unpaused.
        timer.start = Clock::GetTicks() - actual;
        timer.elapsedAtPause = 0;
        timer.paused = false;
    }
    // True only when all three values were read.
    return readActual && readStart && readTotal;
}

bool GameTimer::Sync(SavedGameWriter& out) const { return Sync(*this, out); }

bool GameTimer::Sync(SavedGameReader& in) { return Sync(*this, in); }

void GameTimer::Store(std::vector<uint8_t>& out) const
{
    SavedGameWriter writer(out);
    Sync(writer);
}

bool GameTimer::Load(ByteReader& stream)
{
    SavedGameReader in(stream);
    return Sync(in);
}
