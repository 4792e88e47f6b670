#pragma once
#include <cstdint>

// What a widget answers when its tree is polled; the kind says what happened.
enum GuiEventKind : uint8_t {
    GuiEventNone = 0,
    GuiEventKeyBindingStarted = 1, // a key binder waits for its key
    GuiEventLoadGame = 2,          // value: index into the saved-game names
    GuiEventEditingText = 3,       // an edit field is being edited
    GuiEventSaveGame = 4,          // value: index into the saved-game names, -1 for the typed name
    GuiEventOpenPage = 5,          // value: page id
    GuiEventNewGame = 6,
    GuiEventNewGameEasy = 7,
    GuiEventNewGameNormal = 8,
    GuiEventNewGameHard = 9,
    GuiEventBack = 10,
    GuiEventQuit = 11,
    GuiEventPlaySound = 12, // value: sound index
    GuiEventEndGame = 13,
    GuiEventHighScoreEntered = 14,
    GuiEventResetToDefaults = 15,
    GuiEventResetToClassicLook = 16,
    GuiEventLoadDosGame = 17,
};

struct GuiEvent {
    uint8_t kind = GuiEventNone;
    int16_t value = 0;
    bool operator==(const GuiEvent&) const = default;
};
