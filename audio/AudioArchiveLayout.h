#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Where each chunk of a game's sound archive lies and how it is coded. The file holds no
// directory, so these constant per-game records are all the reader knows of it.
struct AudioArchiveLayout {
    // Name of the file in the game folder, such as "AUDIO.OSL".
    std::string fileName;
    // One signed file offset per chunk plus a closing entry: the number of bytes the file
    // must hold. The list need not be ascending; a negative offset marks an empty chunk.
    const std::vector<int32_t>* chunkOffsets;
    // The game's 1024-byte Huffman dictionary for this file (255 nodes, root node 254).
    const uint8_t* huffmanDictionary;
    // n: chunks 0..n-1 are PC-speaker sounds, n..2n-1 AdLib sounds, 3n+i is tune i.
    int32_t soundCount;
    // Tunes carry 36 header bytes after their length that the reader skips.
    bool musicHasExtendedHeader;
};
