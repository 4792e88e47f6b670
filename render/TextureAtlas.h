#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

// The smallest power of two that is at least n (1 for 0 and 1); valid up to 32768.
uint16_t NextPowerOfTwo(uint16_t n);

// Equal images packed in a grid of cells in one power-of-two RGBA texture. The owner
// stores every image, then uploads GetImageData() once with
// IRenderer::LoadPixelDataIntoTexture(textureWidth, textureHeight, pixels, textureId).
class TextureAtlas {
public:
    TextureAtlas(uint32_t textureId, uint16_t imageWidth, uint16_t imageHeight, uint16_t columns,
        uint16_t rows, uint16_t spacingX, uint16_t spacingY);

    // `image` is imageWidth x imageHeight RGBA pixels. An index outside the grid is ignored.
    void StoreImage(uint16_t index, const uint8_t* image);

    const uint8_t* GetImageData() const { return pixels.get(); }
    float GetTextureCoordinateX(uint16_t index) const;
    float GetTextureCoordinateY(uint16_t index) const;
    float GetRelativeImageWidth() const { return relativeImageWidth; }
    float GetRelativeImageHeight() const { return relativeImageHeight; }
    uint32_t GetTextureId() const { return textureId; }
    uint16_t GetImageWidth() const { return imageWidth; }
    uint16_t GetImageHeight() const { return imageHeight; }
    uint16_t GetColumns() const { return columns; }
    uint16_t GetRows() const { return rows; }
    uint16_t GetTextureWidth() const { return textureWidth; }
    uint16_t GetTextureHeight() const { return textureHeight; }
    uint16_t GetBytesPerPixel() const { return bytesPerPixel; }

    // The texel position of image `index`'s top-left corner.
    uint16_t CellX(uint16_t index) const;
    uint16_t CellY(uint16_t index) const;

private:

    uint32_t textureId;
    uint16_t imageWidth;
    uint16_t imageHeight;
    uint16_t columns;
    uint16_t rows;
    uint16_t spacingX;
    uint16_t spacingY;
    uint16_t textureWidth;
    uint16_t textureHeight;
    uint16_t bytesPerPixel = 4;
    float relativeImageWidth;
    float relativeImageHeight;
    // Zeroed by calloc: the system hands out a large block already zeroed, so an atlas pays
    // only for the pages its images fill (a 512 x 512 atlas of a few tiles touches a few of
    // its 256), where filling it with zeros would touch them all.
    struct FreePixels {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t[], FreePixels> pixels;
};
