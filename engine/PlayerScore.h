#pragma once
#include <cstdint>

// The score and the bonus points still being counted into it: points arrive in steps of
// 1000, 100 or up to 20, at most one step every 100 ms of actual time, each with a sound.
// Only the score itself is saved; points still pending are lost by saving and loading.
class PlayerScore {
public:
    explicit PlayerScore(uint32_t score = 0);

    void Reset();
    void AddPoints(uint32_t points);
    // Moves one step from the pending points into the score; true when it did, and the
    // caller plays the points sound.
    bool Update(uint32_t now);
    // All pending points at once (when the ending sequence is left).
    void Flush();

    uint32_t GetScore() const { return score; }
    uint32_t GetPendingPoints() const { return pendingPoints; }

private:
    uint32_t score;
    uint32_t pendingPoints = 0;
    uint32_t lastTransferTime = 0;
};
