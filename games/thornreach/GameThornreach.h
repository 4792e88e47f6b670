#pragma once
#include "engine/SharedPagesGame.h"

#include <filesystem>

// The game object of Thornreach. Its identity, content and code table are records; its pages
// are the ones it shares with Wyrmfallow; what is left here is the intro view.
class GameThornreach : public SharedPagesGame {
public:
    // Made over the edition's registry row, which outlives it. Reads no file; the archives,
    // audio player and intro view are made on first request.
    GameThornreach(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer);

protected:
    std::unique_ptr<IIntroView> CreateIntroView() override;
};
