#include "games/gravlund3d/Gravlund3DMenuContent.h"

// Built on first use, so no start-up order between source files matters.
namespace Gravlund3DMenuContent {

const std::vector<std::string>& GetSoundLabels()
{
    // In the items' order: Off, PCSpeaker, Adlib.
    static const std::vector<std::string> labels{"NO SOUND EFFECTS", "PC SPEAKER", "ADLIB/SOUNDBLASTER"};
    return labels;
}

const std::vector<std::string>& GetMusicLabels()
{
    // In the items' order: Off, Adlib.
    static const std::vector<std::string> labels{"NO MUSIC", "ADLIB/SOUNDBLASTER"};
    return labels;
}

}
