#pragma once
#include <cstdint>

// One image in its own texture; the image lies at the texture's top left. Deleting a
// Picture never deletes its texture (textures live as long as the GL context).
class Picture {
public:
    Picture(uint32_t textureId, uint16_t imageWidth, uint16_t imageHeight, uint16_t textureWidth,
        uint16_t textureHeight)
        : imageWidth(imageWidth), imageHeight(imageHeight), textureWidth(textureWidth),
          textureHeight(textureHeight), textureId(textureId)
    {
    }

    uint16_t GetImageWidth() const { return imageWidth; }
    uint16_t GetImageHeight() const { return imageHeight; }
    uint16_t GetTextureWidth() const { return textureWidth; }
    uint16_t GetTextureHeight() const { return textureHeight; }
    uint32_t GetTextureId() const { return textureId; }

private:
    uint16_t imageWidth;
    uint16_t imageHeight;
    uint16_t textureWidth;
    uint16_t textureHeight;
    uint32_t textureId;
};
