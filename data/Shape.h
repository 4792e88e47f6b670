#pragma once
#include "data/DataChunk.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class IRenderer;
class Picture;

// One full-screen picture of an SHP file: a CMP1 container of LZH-packed IFF ILBM data.
class Shape {
public:
    explicit Shape(IRenderer* renderer);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // False, with nothing logged, when the file cannot be read or is not a CMP1 container of
    // method 2; the shape then keeps no picture. Otherwise builds the picture and returns true.
    bool LoadFromFile(const std::filesystem::path& path);
    // The same for a container already in memory; `name` stands for the file in messages.
    bool LoadFromBytes(const uint8_t* data, size_t size, const std::string& name);

    const Picture* GetPicture() const { return picture.get(); }
    int16_t GetOriginX() const { return originX; }
    int16_t GetOriginY() const { return originY; }

    // 4 planes of size / 4 bytes into a new texture, without the edge repeat.
    uint32_t PlanarToTexture(const uint8_t* planes, size_t size, uint16_t width, uint16_t height,
                             uint16_t textureWidth, uint16_t textureHeight, bool transparentColour5);

private:
    // Builds the picture from an expanded container; false when there is none.
    bool LoadFromContent(const std::unique_ptr<DataChunk>& content, const std::string& name);

    int16_t originX = 0;
    int16_t originY = 0;
    std::unique_ptr<Picture> picture;
    IRenderer* renderer;
};

// Bounds on what a damaged container may ask for, checked before anything is allocated: the
// shipped pictures expand to about 32 KB.
constexpr uint32_t maxCmp1ExpandedSize = 1u << 20;
constexpr uint32_t maxCmp1PackedSize = 2u << 20;

// The expanded content of a CMP1 file, or null when it cannot be opened, is not "CMP1" with
// method 2, or claims to expand to more than maxCmp1ExpandedSize bytes. Packed data that the
// file holds only in part is expanded from what is there, and the log says the file (`name`
// in messages) is cut short.
std::unique_ptr<DataChunk> ReadCmp1File(const std::filesystem::path& path);
std::unique_ptr<DataChunk> ExpandCmp1(const uint8_t* data, size_t size, const std::string& name);
