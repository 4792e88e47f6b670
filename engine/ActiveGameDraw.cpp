#include "engine/ActiveGame.h"

// Placeholder bodies; the running game's drawing is built here.
void ActiveGame::Draw(IRenderer&) {}
void ActiveGame::DrawBox(IRenderer&, uint16_t, uint16_t, uint16_t, uint16_t) {}
void ActiveGame::DrawCentredBox(IRenderer&, uint16_t, uint16_t) {}
