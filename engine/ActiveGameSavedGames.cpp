#include "engine/ActiveGame.h"

// Placeholder bodies; the program's saved games and the DOS import are built here.
uint8_t GetSavedGameGameByte(int32_t gameId) { return gameId >= 0 && gameId <= 4 ? static_cast<uint8_t>(gameId + 1) : 0; }
bool ActiveGame::SaveGame(const std::string&) { return false; }
bool ActiveGame::SaveGameFile(const std::filesystem::path&) { return false; }
void ActiveGame::LoadSavedGame(const std::string&) {}
void ActiveGame::LoadSavedGameFile(const std::filesystem::path&) {}
void ActiveGame::LoadDosSavedGame(const std::string&) {}
