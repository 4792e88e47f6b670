#pragma once
#include "engine/SharedPagesGame.h"

#include <filesystem>

// The game object of Wyrmfallow (GameId 2). Its content and code table are records; its pages
// are the ones it shares with Thornreach; what is left here is the intro view.
class GameWyrmfallow : public SharedPagesGame {
public:
    // Reads no file; the archives, audio player and intro view are made on first request.
    GameWyrmfallow(std::filesystem::path gameFolder, IRenderer* renderer);

protected:
    std::unique_ptr<IIntroView> CreateIntroView() override;
};
