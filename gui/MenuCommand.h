#pragma once
#include <cstdint>

// What the in-game menu asks the running game to do after a frame of input.
enum class MenuCommand : uint8_t {
    None = 0,
    NewGame = 1, // go to the difficulty question
    NewGameEasy = 2,
    NewGameNormal = 3,
    NewGameHard = 4,
    Quit = 5,
    SaveGame = 6, // under IMenu::GetNameOfSaveGame
    LoadGame = 7, // the game named by IMenu::GetNameOfSaveGame
    LoadDosGame = 8,
    EndGame = 9,
    ReturnToGame = 10,
};
