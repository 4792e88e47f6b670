#pragma once
#include "tests/app/GameReference.h"
#include "tests/app/GameSession.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The player's position as a saved game of ours holds it.
struct SavedPosition {
    float x = 0;
    float y = 0;
    float angle = 0;
};
// Read from the file's player record; nothing for a file too short to hold one.
std::optional<SavedPosition> ReadSavedPosition(const std::filesystem::path& path);

// Whether two frames show the same 3-D view: the view's lower two thirds (walls at eye
// level, the picture, the floor; the sky above may flash) alike in nearly every pixel.
bool SameView(const WindowImage& a, const WindowImage& b, const LogicalRect& view);
// Whether two frames show the same view in outline: where colours change from one pixel to
// the next, alike in nearly every pixel. Walls whose textures animate keep their outlines.
bool SameOutline(const WindowImage& a, const WindowImage& b, const LogicalRect& view);

// One generated edition played through the real program: the steps the four games share,
// each waiting for what the window must show after it and failing the test when it does not.
// The folder is written once; the session's runs share it and the configuration folder.
class PlayedGame {
public:
    // `savedGamesFolder`: the folder of the configuration folder that must take the game's
    // saved games.
    PlayedGame(GameId id, const std::string& savedGamesFolder);

    GameSession session;
    std::unique_ptr<GameReference> reference;

    const std::filesystem::path& Folder() const { return reference->Folder(); }
    std::filesystem::path SavedGame(const std::string& name) const;

    // Starts with the edition's command-line option; the window gets the game's title and
    // the log says which game starts.
    bool StartWithOption();
    // Starts without options in the game's folder, where the launcher finds it, and takes
    // the game with its number key.
    bool StartFromLauncher();

    // One of the edition's intro pages, which stay until a key.
    bool WaitForAnIntroPage();
    // The games with intro pages (all but Gravlund 3-D): from the title through the
    // difficulty question ('n' novice, 'w' warrior), the chosen page and the last picture to
    // level 0, seen from its start. The level's banner in between lasts two seconds: frames
    // may come too slowly to show it, so only the level after it is waited for.
    bool PlayIntroToLevel(char difficultyKey);
    // The banner of level `index`: "You have arrived at" and the name, or the game's text for
    // a level without a name, in a box over the black view.
    GameSession::Picture Banner(uint8_t index);
    // Holds the keys, walking the player into an exit that asks no question, until level
    // `index` shows, then lets them go: its banner (`banner`, else Banner(index)) or, where
    // the frames came too slowly to show the banner, the level from its start. Every
    // generated level starts alike: that is `start`, the level before seen from its start,
    // once a frame on the way showed something else.
    bool HoldUntilLevel(const std::vector<std::string>& keys, uint8_t index, const WindowImage& start);
    bool HoldUntilLevel(const std::vector<std::string>& keys, uint8_t index, const WindowImage& start,
                        const GameSession::Picture& banner);
    // Level `index` seen from its start, with the status bar below the view.
    GameSession::Picture StartView(uint8_t index);
    // A frame of the 3-D view once it has stopped changing (a fade over, the player still):
    // two frames some way apart that show the same view in outline.
    std::optional<WindowImage> SteadyView();
    // Holds the keys until the view, having moved, stops changing: the player has walked into
    // something that stops him.
    bool HoldUntilStopped(const std::vector<std::string>& keys, const std::string& what);
    // Up held until the exit question shows at the door north of the start.
    bool WalkToExitQuestion();

    // The in-game menu of the second to fourth games: a page by its title, a row of a list
    // at `listX` selected.
    GameSession::Picture MenuPage(const std::string& title);
    GameSession::Picture MenuRowSelected(const std::string& label, int row, int listX = 120);
    // Escape from the game: the menu, on its main page or on the page it was left on.
    bool OpenMenu(const std::string& pageTitle = "Main Menu");
    // Escape on a page opened from the main page: the main page.
    bool BackToMainPage();
    // On the save page: a new name typed into its first row; waits for the file.
    bool SaveOnSavePage(const std::string& name);
    // From the main page: "Quit" and exit code 0 (after the farewell, which shows for two
    // seconds).
    bool QuitOnMainPage();
    // F4, the saved game `name` on the load page; then the 3-D view must be the one in
    // `before`.
    bool LoadSavedGame(const std::string& name, const WindowImage& before);
    // On the load page: Down until the row of the saved game `name` is selected.
    bool SelectSavedGame(const std::string& name);

private:
    TempFolder work;
    std::string savedGamesFolder;
};
