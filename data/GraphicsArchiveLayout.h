#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The constant description of one game's graphics file (EGAGRAPH.<ext>); kept by reference
// by the GraphicsArchive built from it. Chunk 0 is the picture table, 1 the masked-picture
// table, 2 the sprite table and chunks 3 to firstPicture - 1 the fonts.
struct GraphicsArchiveLayout {
    std::string fileName;
    // Byte offset of each chunk, -1 for an empty chunk; the last entry is not a chunk but the
    // size of the file, which is exactly how many bytes the archive reads.
    const std::vector<int32_t>* chunkOffsets;
    const uint8_t* huffmanDictionary; // 1024 bytes: 255 nodes and 4 unused bytes
    uint16_t firstPicture;
    // Pictures whose chunk lies strictly between these two draw EGA colour 5 transparent.
    uint16_t transparentPicturesAfter;
    uint16_t transparentPicturesBefore;
    uint16_t firstMaskedPicture; // end of the pictures
    uint16_t firstSprite;        // end of the masked pictures
    uint16_t tile8Chunk;         // all 104 8x8 tiles
    uint16_t maskedTile8Chunk;   // all 12 masked 8x8 tiles
    uint16_t firstTile16;        // one 16x16 tile per chunk, both bounds inclusive
    uint16_t lastTile16;
    uint16_t firstMaskedTile16;
    uint16_t lastMaskedTile16;
    uint16_t firstLevelText; // area-name text of level n is chunk firstLevelText + n
    uint16_t lastLevelText;  // inclusive
    uint16_t handPicture;    // masked picture of the player's hand
};
