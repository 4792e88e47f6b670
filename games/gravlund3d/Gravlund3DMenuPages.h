#pragma once
#include <cstdint>
#include <string>
#include <vector>

class AudioPlayer;
class GraphicsArchive;
class GuiElementButtonGrv3D;
class GuiMenu;
class HighScores;
class PlayerInput;
class Settings;
class TextDrawList;
class TileDrawList;

// What the pages of the first game's menu are built with; all of it belongs to the menu or is
// borrowed by it, and outlives the pages.
struct Gravlund3DMenuParts {
    PlayerInput* input;
    Settings* settings;
    AudioPlayer* audioPlayer;
    GraphicsArchive* graphics;
    const std::vector<std::string>* savedGameNames;
    HighScores* highScores;
    std::string* chosenName; // the save page's new-name slot types into it
    TextDrawList* pageTexts; // font 4
    TextDrawList* keyTexts;  // the built-in 7-pixel font; key-binding rows only
    TileDrawList* tiles;     // the 8x8 tiles: row markers
    const bool* highlight;   // the menu's blink
    const uint32_t* clock;   // the menu's time of its last page drawing
};

// Fills `menu` with the twelve pages of the first game's menu, the main page first and
// current; returns the main page's return row, whose label the menu changes.
GuiElementButtonGrv3D* BuildGravlund3DMenuPages(GuiMenu& menu, const Gravlund3DMenuParts& parts);
