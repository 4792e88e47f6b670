#pragma once
#include <cstdint>
#include <string>

// Where the game being played stands, besides its state and its parts: the values the
// state machine's steps set and read one by one. The running game holds one; the game view
// reads it, and tests set it up and check it. A saved game keeps only the difficulty and
// god mode of it.
struct GameProgress {
    static constexpr uint8_t NoScroll = 255;

    int32_t difficulty = 0;              // 0 novice, 1 normal, 2 warrior
    bool godMode = false;                // the player takes no damage (the god mode cheat)
    uint8_t targetLevel = 0;             // the level the game is to be in; another than the current one
                                         // starts a change of level
    uint8_t endingStep = 0;              // the ending sequence's step 0-12: its sounds, then its picture
    uint8_t shownScroll = NoScroll;      // the scroll 0-7 being read; NoScroll none
    bool chestOpen = false;              // a chest's items are being handed out, the clock stands
    const char* statusMessage = nullptr; // the status line's text, a constant; null when none
    uint32_t statusMessageEnd = 0;       // actual ms after which the status line's text goes
    std::string warpDigits;              // the warp prompt's digits typed, at most two
    bool fadeRequested = false;          // the next frame's changes start a fade
    uint32_t fadeStart = 0;              // SDL ms at which the running fade began; 0 none

    bool operator==(const GameProgress&) const = default;
};
