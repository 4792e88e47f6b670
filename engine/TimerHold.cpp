/*
 * Keeps the game clock and the recorded reason in step. Pause stops the timer and stores why.
 * Release hands the reason to the first hold still set, or resumes when none is. GetReason reports
 * None whenever the timer runs.
 */
#include "engine/TimerHold.h"

#include "engine/GameTimer.h"

void TimerHold::Pause(PauseReason why)
{
    timer.Pause();
    reason = why;
}

bool TimerHold::Release(PauseReason why, const TimerHolds& holds)
{
    // What still holds the clock becomes the reason it stands.
    if (holds.menu)
        reason = PauseReason::Menu;
    else if (holds.doorMessage)
        reason = PauseReason::DoorMessage;
    else if (holds.scroll)
        reason = PauseReason::Scroll;
    else if (holds.chest)
        reason = PauseReason::Chest;
    else if (holds.fade)
        reason = PauseReason::Fade;
    else
        Resume(why);
    return !holds.Any();
}

void TimerHold::Resume(PauseReason)
{
    timer.Resume();
    reason = PauseReason::None;
}

PauseReason TimerHold::GetReason() const { return timer.IsPaused() ? reason : PauseReason::None; }
