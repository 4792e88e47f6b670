#pragma once
#include <cstdint>
#include <vector>

class ByteReader;
class SavedGameReader;
class SavedGameWriter;

// The running game's clock, read from the millisecond clock (platform/Clock.h). The actual
// time counts from the last reset or load with pauses left out; the game time also leaves
// out time stops. Tics are milliseconds / 14.
class GameTimer {
public:
    static constexpr uint32_t TimeStopDuration = 42857; // 3000 tics of 1/70 s, in actual ms
    static constexpr uint32_t MsPerTic = 14;

    // Paused, with no time stop; the running game resets it right after.
    GameTimer() = default;

    void Reset();
    uint32_t GetTicks() const;
    uint32_t GetActualTime() const;
    uint32_t GetActualTics() const { return GetActualTime() / MsPerTic; }
    // Not const: the first query after a time stop has run out ends it.
    uint32_t GetGameTime();
    uint32_t GetGameTics() { return GetGameTime() / MsPerTic; }

    // Starts a time stop now, or restarts a running one; returns the actual time. A stop
    // started at actual time 0 counts as none.
    uint32_t StartTimeStop();
    // 0 without a time stop; negative once it has run out but no game-time query ended it.
    int32_t GetRemainingTimeStop() const;
    bool IsTimeStopRunning() const { return timeStopStart != 0; }

    void Pause();
    void Resume();
    bool IsPaused() const { return paused; }

    // The actual time, the time-stop start and the time-stop total, u32 each.
    // Reading runs on from the stored actual time; a short record leaves the missing values
    // at 0 and returns false.
    bool Sync(SavedGameWriter& out) const;
    bool Sync(SavedGameReader& in);
    // The same over a byte vector and a bare reader.
    void Store(std::vector<uint8_t>& out) const;
    bool Load(ByteReader& stream);

private:
    template <typename Self, typename Archive> static bool Sync(Self& timer, Archive& archive);

    uint32_t start = 0;          // clock value at actual time 0
    uint32_t elapsedAtPause = 0; // the actual time frozen while paused
    uint32_t timeStopStart = 0;  // actual time the running stop began; 0 none
    uint32_t timeStopTotal = 0;  // ms of finished stops
    bool paused = true;
};
