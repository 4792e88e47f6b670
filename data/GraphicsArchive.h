#pragma once
#include "data/AreaNames.h"
#include "data/DataChunk.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/HuffmanTable.h"
#include "data/PictureTable.h"
#include "data/SpriteTable.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class Font;
class IRenderer;
class Picture;
class TextureAtlas;

// The graphics file of the running game (EGAGRAPH.<ext>), read whole when made. Builds its
// size tables and tile atlases at once and every picture, sprite, font and level text on
// first request, keeping each until the archive goes. Every texture goes through the
// renderer it was given; callers never free what it hands out.
class GraphicsArchive {
public:
    // Bounds on what a damaged file may ask for, checked before anything is allocated. The
    // largest chunk of the shipped files is a full-screen masked picture of 40000 bytes and
    // no picture is wider than 320 pixels.
    static constexpr uint32_t maxExpandedChunkSize = 1u << 20;
    static constexpr int16_t maxPictureSide = 1024;
    static constexpr uint16_t maxFontHeight = 16; // a glyph fills at most a 16 x 16 cell
    static constexpr uint16_t tiles16AtlasCells = 28 * 28;

    GraphicsArchive(const GraphicsArchiveLayout& layout, const std::filesystem::path& gameFolder, IRenderer* renderer);
    // The same for a file already read (`bytes` is cut to the layout's size).
    GraphicsArchive(const GraphicsArchiveLayout& layout, std::vector<uint8_t> bytes, IRenderer* renderer);
    ~GraphicsArchive();
    GraphicsArchive(const GraphicsArchive&) = delete;
    GraphicsArchive& operator=(const GraphicsArchive&) = delete;

    // Null for an index outside the kind's chunks (as far as its size table reaches).
    Picture* GetPicture(uint16_t index);
    Picture* GetMaskedPicture(uint16_t index);
    Picture* GetSprite(uint16_t index);
    // Chunks 3 to firstPicture - 1; any other index is fatal.
    Font* GetFont(uint16_t index);
    Font* GetDefaultFont(uint16_t height);
    uint16_t GetHandPictureIndex() const { return layout.handPicture; }

    TextureAtlas* GetTiles8Atlas() const { return tiles8Atlas.get(); }
    TextureAtlas* GetMaskedTiles8Atlas() const { return maskedTiles8Atlas.get(); }
    TextureAtlas* GetTiles16Atlas() const { return tiles16Atlas.get(); }
    TextureAtlas* GetMaskedTiles16Atlas() const { return maskedTiles16Atlas.get(); }
    uint16_t GetNumberOfTiles16(bool masked) const;
    uint16_t GetNumberOfTextChunks() const;
    // Null for a level at or past GetNumberOfTextChunks.
    const AreaNames* GetAreaNames(uint16_t levelIndex);

    // EGA planes into a new texture of textureWidth x textureHeight through the renderer:
    // 4 colour planes of chunk size / 4 bytes, or a mask plane and 4 colour planes of chunk
    // size / 5 bytes; the image's last column and row are repeated once into the texture.
    uint32_t PlanarPictureToTexture(const DataChunk& chunk, uint16_t width, uint16_t height, uint16_t textureWidth,
                                    uint16_t textureHeight, bool transparentColour5);
    uint32_t PlanarMaskedPictureToTexture(const DataChunk& chunk, uint16_t width, uint16_t height,
                                          uint16_t textureWidth, uint16_t textureHeight);

private:
    // Everything after the file is read: sizes, tables, caches and atlases.
    void Prepare(uint32_t size);
    // Expands chunk `index`: with a 32-bit size prefix when `fixedSize` is 0, else (tile
    // chunks) the whole chunk into `fixedSize` bytes. An empty chunk expands from no bytes.
    std::unique_ptr<DataChunk> ExpandChunk(uint16_t index, uint32_t fixedSize = 0) const;
    std::unique_ptr<TextureAtlas> BuildTiles8Atlas(const DataChunk& chunk, bool masked);
    std::unique_ptr<TextureAtlas> BuildTiles16Atlas(bool masked);
    std::unique_ptr<Picture> MakePicture(uint16_t index, int16_t width, int16_t height, int kind);
    // Chunk `index` of the group that starts at chunk `first` and that `table` sizes, made on
    // first use and kept in `cache`; nullptr outside the group.
    template <typename Table>
    Picture* GetCachedPicture(std::vector<std::unique_ptr<Picture>>& cache, const Table& table, uint16_t first,
                              uint16_t index, int kind);

    const GraphicsArchiveLayout& layout;
    std::vector<uint8_t> fileData; // exactly the layout's file size
    std::unique_ptr<PictureTable> pictureTable;
    std::unique_ptr<PictureTable> maskedPictureTable;
    std::unique_ptr<SpriteTable> spriteTable;
    std::vector<std::unique_ptr<Picture>> pictures;
    std::vector<std::unique_ptr<Picture>> maskedPictures;
    std::vector<std::unique_ptr<Picture>> sprites;
    std::vector<std::unique_ptr<AreaNames>> areaNames;
    std::unique_ptr<HuffmanTable> huffmanTable;
    std::vector<std::unique_ptr<Font>> fonts;
    IRenderer* renderer;
    std::unique_ptr<TextureAtlas> tiles8Atlas;
    std::unique_ptr<TextureAtlas> maskedTiles8Atlas;
    std::unique_ptr<TextureAtlas> tiles16Atlas;
    std::unique_ptr<TextureAtlas> maskedTiles16Atlas;
};
