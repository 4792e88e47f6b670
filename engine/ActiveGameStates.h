#pragma once
#include <array>
#include <cstdint>

// The states of the running game, in the order the game passes through them.
enum class ActiveGameState : uint32_t {
    IntroTitle = 0,
    IntroChooseDifficulty = 1,
    IntroDifficultyChosen = 2,
    IntroLastPicture = 3,
    EnteringLevel = 4,
    Playing = 5,
    WarpPrompt = 6,
    GodModeBanner = 7,
    FreeItemsBanner = 8,
    EndingSequence = 9,
    ExitQuestion = 10,
    Quitting = 11,
    HelpPage = 12,
    Automap = 13,
};

// What each state allows. Every question the running game asks of its state that names
// more than one state is a column here, so a new state is described in one row.
struct ActiveGameStateRules {
    // A game is under way with the player in a level: the menu offers saving, music plays.
    bool inPlay = false;
    // The game counts as active (not the title, the help page or quitting).
    bool gameActive = false;
    // The play step of each frame runs: weapons, actors, chests, level changes.
    bool runsPlay = false;
    // The player's movement keys move the player.
    bool acceptsMovement = false;
    // A level is wanted: one is started when none is loaded, opening the menu stops the
    // clock, and the fade between levels is drawn.
    bool needsLevel = false;
    // One of the cheat banners, which Escape and Enter leave.
    bool banner = false;
    // The 3-D view is drawn (the ending draws it only before its last picture).
    bool drawsView = false;
    // The status bar is drawn (a full-screen menu hides it).
    bool showsStatusBar = false;
    // The radar needle and blips are drawn.
    bool showsRadar = false;
    // The status line names the area, the exit question or the hint.
    bool showsStatusLine = false;
};

inline constexpr uint32_t ActiveGameStateCount = 14;

//                       inPlay gameActive runsPlay movement needsLevel banner view   statusBar radar  statusLine
inline constexpr std::array<ActiveGameStateRules, ActiveGameStateCount> ActiveGameStateTable = {{
    /* IntroTitle */            {false, false, false, false, false, false, false, false, false, false},
    /* IntroChooseDifficulty */ {false, false, false, false, false, false, false, false, false, false},
    /* IntroDifficultyChosen */ {false, false, false, false, false, false, false, false, false, false},
    /* IntroLastPicture */      {false, false, false, false, false, false, false, false, false, false},
    /* EnteringLevel */         {false, true, false, false, true, false, false, true, false, false},
    /* Playing */               {true, true, true, true, true, false, true, true, true, true},
    /* WarpPrompt */            {true, true, false, false, false, true, true, true, true, false},
    /* GodModeBanner */         {true, true, false, false, false, true, true, true, true, false},
    /* FreeItemsBanner */       {true, true, false, false, false, true, true, true, true, false},
    /* EndingSequence */        {false, true, false, false, false, false, true, false, false, true},
    /* ExitQuestion */          {false, true, false, false, false, false, true, true, true, true},
    /* Quitting */              {false, false, false, false, false, false, false, true, false, false},
    /* HelpPage */              {false, false, false, false, false, false, false, false, false, false},
    /* Automap */               {true, true, false, false, false, false, false, true, true, false},
}};

constexpr const ActiveGameStateRules& RulesOf(ActiveGameState state)
{
    return ActiveGameStateTable[static_cast<uint32_t>(state)];
}
