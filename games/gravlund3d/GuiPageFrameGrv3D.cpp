#include "games/gravlund3d/GuiPageFrameGrv3D.h"

#include "data/GraphicsArchive.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

namespace {

constexpr int16_t HeaderX = 80;
constexpr int16_t HeaderY = 48;
constexpr uint16_t StripHeight = 12;
constexpr int32_t RuleColour = 12;
constexpr int32_t FooterColour = 4;

// A piece of a header: the picture's columns sourceX to sourceX + width - 1, rows 0 to 11,
// drawn at (x, 48).
struct HeaderStrip {
    uint16_t picture;
    int16_t x;
    uint16_t sourceX;
    uint16_t width;
};

// A header is one whole picture at (80, 48) or, when `picture` is 0, six strips side by side.
struct HeaderLook {
    uint16_t picture;
    std::array<HeaderStrip, 6> strips;
};

// Kind by kind: a whole picture, or 0 and six strips (picture, x, source x, width).
constexpr std::array<HeaderLook, GuiPageFrameGrv3D::HeaderKindCount> HeaderLooks{{
    /* 0 main */ {5, {}},
    /* 1 new game */ {6, {}},
    /* 2 options */ {16, {}},
    /* 3 video */ {0, {{{8, 80, 16, 8}, {5, 88, 19, 3}, {7, 91, 24, 7}, {8, 98, 24, 7}, {7, 105, 10, 7}, {5, 112, 30, 34}}}},
    /* 4 controls */ {14, {}},
    /* 5 sound */ {10, {}},
    /* 6 music */ {11, {}},
    /* 7 gameplay */ {0, {{{6, 80, 26, 29}, {16, 109, 9, 8}, {7, 117, 3, 7}, {7, 124, 17, 7}, {12, 131, 16, 7}, {5, 138, 30, 34}}}},
    /* 8 load */ {7, {}},
    /* 9 save */ {8, {}},
}};

}

GuiPageFrameGrv3D::GuiPageFrameGrv3D(PlayerInput* playerInput, GraphicsArchive* graphics, int32_t headerKind,
                                     TextDrawList* textList)
    : GuiElementBase(playerInput), headerKind(headerKind), textList(textList)
{
    for (size_t i = 0; i < HeaderPictures.size(); i++)
        pictures[i] = graphics->GetPicture(HeaderPictures[i]);
}

const Picture* GuiPageFrameGrv3D::GetHeaderPicture(uint16_t pictureIndex) const
{
    for (size_t i = 0; i < HeaderPictures.size(); i++) {
        if (HeaderPictures[i] == pictureIndex)
            return pictures[i];
    }
    return nullptr;
}

void GuiPageFrameGrv3D::SetTexts(std::string_view left, std::string_view right, std::string_view centre)
{
    leftFooter = left;
    rightFooter = right;
    centreFooter = centre;
}

void GuiPageFrameGrv3D::Draw(IRenderer& renderer)
{
    renderer.Render2DBar(77, 55, 154, 1, RuleColour);
    renderer.Render2DBar(77, 133, 154, 1, RuleColour);

    if (headerKind >= 0 && headerKind < HeaderKindCount) {
        const HeaderLook& look = HeaderLooks[static_cast<size_t>(headerKind)];
        if (look.picture != 0) {
            renderer.Render2DPicture(GetHeaderPicture(look.picture), HeaderX, HeaderY);
        } else {
            for (const HeaderStrip& strip : look.strips)
                renderer.Render2DPictureSegment(GetHeaderPicture(strip.picture), strip.x, HeaderY, strip.sourceX, 0,
                                                strip.width, StripHeight);
        }
    }

    textList->AddText(leftFooter, FooterColour, 78, 135);
    textList->AddText(rightFooter, FooterColour, 163, 135);
    textList->AddCentredText(centreFooter, FooterColour, 154, 144);
}
