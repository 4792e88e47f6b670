#pragma once
#include "engine/SharedPagesGame.h"

#include <filesystem>

// The game object of Wyrmfallow. Its identity, content and code table are records; its pages
// are the ones it shares with Thornreach; what is left here is the intro view.
class GameWyrmfallow : public SharedPagesGame {
public:
    // Made over the edition's registry row, which outlives it. Reads no file; the archives,
    // audio player and intro view are made on first request.
    GameWyrmfallow(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer);

protected:
    std::unique_ptr<IIntroView> CreateIntroView() override;
};
