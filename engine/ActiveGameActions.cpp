#include "engine/ActiveGame.h"

// Placeholder bodies; the actors' actions and monster movement are built here.
void ActiveGame::RunActors() {}
void ActiveGame::RunActorAction(Actor&) {}
