#pragma once
#include <cstdint>

class IGame;
class Level;
class PlayerActions;
class PlayerInput;
class Settings;

// What the player's walk tells the running game and asks of it.
class IPlayerMotionWorld {
public:
    virtual ~IPlayerMotionWorld() = default;
    // One walking step, as the running game allows it (only while playing, no scroll shown).
    virtual void MovePlayer(uint16_t angleOffset, float distance) = 0;
    // A door tile the player touches: it opens, says why it stays shut, or asks to leave.
    virtual void TouchDoor(uint16_t x, uint16_t y) = 0;
    virtual void ReachEnding() = 0;
    // The game is being played and no sound is busy: footsteps and wall bumps may sound.
    virtual bool MayPlayStepSound() const = 0;
    // A door or key message shows: the walk stops after its first axis.
    virtual bool IsMessageShown() const = 0;
};

// The player's movement and collision: turning and walking by the held actions and the
// mouse, and the walk itself, each axis alone so that a diagonal move into a wall slides
// along it, with every tile in reach told that the player touches it.
class PlayerMotion {
public:
    PlayerMotion(IGame& game, Settings& settings, PlayerInput& input)
        : game(&game), settings(&settings), input(&input)
    {
    }

    // The play step's turning, walking and mouse turning over `frameMs` of actual time.
    void TurnAndWalk(Level& level, const PlayerActions& actions, uint32_t frameMs, IPlayerMotionWorld& world);
    // One step of `distance` tiles at `angleOffset` degrees from the player's facing, with
    // the footstep of the actual tic count `actualTics`. The level has a player.
    void Move(Level& level, uint16_t angleOffset, float distance, uint32_t actualTics, IPlayerMotionWorld& world);
    // Whether the player may stand at (playerX, playerY) as far as tile (x, y) goes; a
    // touched wall bumps, a touched door or ending tile is told.
    bool TryEnterTile(Level& level, uint16_t x, uint16_t y, float playerX, float playerY,
                      IPlayerMotionWorld& world);

private:
    IGame* game;
    Settings* settings;
    PlayerInput* input;
};
