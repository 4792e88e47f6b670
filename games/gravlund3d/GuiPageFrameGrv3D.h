#pragma once
#include "gui/GuiElementBase.h"

#include <array>
#include <string>
#include <string_view>

class GraphicsArchive;
class Picture;
class TextDrawList;

// The window of a page of the first game's menu: a header picture (or one pieced together
// from strips of several), a rule above and below the page's rows and three footer texts.
class GuiPageFrameGrv3D : public GuiElementBase {
public:
    // Header kinds 0 to 9; any other kind draws no header.
    static constexpr int32_t HeaderKindCount = 10;

    GuiPageFrameGrv3D(PlayerInput* playerInput, GraphicsArchive* graphics, int32_t headerKind, TextDrawList* textList);

    void Draw(IRenderer& renderer) override;
    void SetTexts(std::string_view left, std::string_view right, std::string_view centre);

    int32_t GetHeaderKind() const { return headerKind; }
    const std::string& GetLeftFooter() const { return leftFooter; }
    const std::string& GetRightFooter() const { return rightFooter; }
    const std::string& GetCentreFooter() const { return centreFooter; }

    // The nine pictures the headers are made of, in the order the frame holds them.
    static constexpr std::array<uint16_t, 9> HeaderPictures{5, 6, 16, 14, 10, 11, 7, 8, 12};

private:
    const Picture* GetHeaderPicture(uint16_t pictureIndex) const;

    int32_t headerKind;
    TextDrawList* textList;
    std::array<Picture*, HeaderPictures.size()> pictures{};
    std::string leftFooter;
    std::string rightFooter;
    std::string centreFooter;
};
