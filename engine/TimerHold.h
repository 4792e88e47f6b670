#pragma once
#include <cstdint>

class GameTimer;

// Why the running game's clock stands.
enum class PauseReason : uint8_t {
    None,         // the clock has not been stopped by the running game
    Menu,         // the in-game menu, or one of its pages opened by a function key
    Scroll,       // a scroll shown in place of the hand
    DoorMessage,  // a locked door's message or a key being used
    Chest,        // a chest handing out its items
    Fade,         // the fade into a level or after death
    Banner,       // the warp prompt and the cheat banners
    Automap,      // the automap
    ExitQuestion, // "Pass this way?"
    Death,        // the player has died
};

// What still stands in the player's way when one pause ends: each keeps the clock stopped.
struct TimerHolds {
    bool menu = false;
    bool chest = false;
    bool scroll = false;
    bool doorMessage = false;
    bool fade = false;

    bool Any() const { return menu || chest || scroll || doorMessage || fade; }
};

// The one place that stops and restarts the running game's clock, and says why it stands.
// The coordinator names the reason of every stop and end; an end restarts the clock only
// when nothing the player still reads or waits for holds it.
class TimerHold {
public:
    explicit TimerHold(GameTimer& timer) : timer(timer) {}

    // Stops the clock for `why`.
    void Pause(PauseReason why);
    // The pause for `why` is over: the clock runs again unless `holds` keep it stopped, and
    // then the first of them (menu, door message, scroll, chest, fade) is why it stands.
    // Returns whether the clock runs.
    bool Release(PauseReason why, const TimerHolds& holds);
    // The pause for `why` is over whatever else is shown: a new game or quitting from the
    // menu, and a fade whose own end rule already asked what holds the game.
    void Resume(PauseReason why);

    // The reason of the last stop while the clock stands (a reset or a load restarts it
    // without one); None while it runs.
    PauseReason GetReason() const;

private:
    GameTimer& timer;
    PauseReason reason = PauseReason::None;
};
