#include "engine/ActiveGame.h"

// Placeholder bodies; the player's movement, doors, keys and exits are built here.
void ActiveGame::MovePlayer(uint16_t, float) {}
bool ActiveGame::TryEnterTile(uint16_t, uint16_t, float, float) { return true; }
