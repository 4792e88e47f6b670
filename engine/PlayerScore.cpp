#include "engine/PlayerScore.h"

#include <algorithm>

PlayerScore::PlayerScore(uint32_t score) : score(score) {}

void PlayerScore::Reset()
{
    score = 0;
    pendingPoints = 0;
    lastTransferTime = 0;
}

void PlayerScore::AddPoints(uint32_t points) { pendingPoints += points; }

bool PlayerScore::Update(uint32_t now)
{
    // The difference is unsigned on purpose: when a level start restarts the clock below the
    // last transfer time, counting goes on at once instead of waiting for the old time.
    if (pendingPoints == 0 || now - lastTransferTime <= 100)
        return false;
    uint32_t amount;
    if (pendingPoints > 1000)
        amount = 1000;
    else if (pendingPoints > 100)
        amount = 100;
    else
        amount = std::min(pendingPoints, 20u);
    pendingPoints -= amount;
    score += amount;
    lastTransferTime = now;
    return true;
}

void PlayerScore::Flush()
{
    score += pendingPoints;
    pendingPoints = 0;
}
