// Invariants of the four games' constant data-file layouts: the sizes that game-folder
// detection expects, the positions of empty chunks, the offsets and dictionary nodes known of
// the original files, well-formed Huffman trees, and level and wall tables that fit the files.
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Nodes = std::map<int, std::pair<uint16_t, uint16_t>>;

// Reads dictionary node `index` as two little-endian 16-bit children, the bit-0 child first, from
// the four bytes at 4 * index. Node 254 therefore comes from bytes 1016 to 1019. A child below 256
// is a leaf byte; a child of 256 or more names node child - 256.
std::pair<uint16_t, uint16_t> Node(const uint8_t* dictionary, int index)
{
    const uint8_t* p = dictionary + 4 * index;
    return {static_cast<uint16_t>(p[0] | p[1] << 8), static_cast<uint16_t>(p[2] | p[3] << 8)};
}

// Every byte a leaf exactly once, every node but the root a child exactly once, the root
// nobody's child, and the four closing bytes zero: a full tree whose every path ends.
void ExpectFullTree(const uint8_t* dictionary, const std::string& name)
{
    // Items 0 to 255 are the leaf bytes and items 256 to 510 are nodes 0 to 254. The 255 nodes
    // give 510 child references, exactly enough for each of items 0 to 509 once, leaving item 510,
    // node 254, as the root.
    std::vector<int> references(511, 0);
    for (int node = 0; node < 255; node++) {
        const auto [bit0, bit1] = Node(dictionary, node);
        // ASSERT leaves the helper before a child of 511 or more could index past the end of
        // references. Failing here skips the remaining checks for this dictionary.
        ASSERT_LT(bit0, 511) << name << " node " << node;
        ASSERT_LT(bit1, 511) << name << " node " << node;
        references[bit0]++;
        references[bit1]++;
    }
    // Node items print their node number, so item 300 is reported as node 44.
    for (int item = 0; item < 510; item++)
        EXPECT_EQ(references[item], 1)
            << name << (item < 256 ? " byte " : " node ") << (item < 256 ? item : item - 256);
    EXPECT_EQ(references[510], 0) << name << ": the root is somebody's child";
    // Bytes 1020 to 1023 come after the last node's four bytes and would form a node 255.
    for (int i = 1020; i < 1024; i++)
        EXPECT_EQ(dictionary[i], 0) << name;
    // Every node is reachable from the root, so no loop hides among the counts above.
    std::vector<int> stack{254};
    // Counts popped nodes. The bound of 255 in the loop condition stops the walk even if the
    // reference checks above failed and a child repeats, since EXPECT failures do not end the
    // function.
    int seen = 0;
    while (!stack.empty() && seen <= 255) {
        const int node = stack.back();
        stack.pop_back();
        seen++;
        const auto [bit0, bit1] = Node(dictionary, node);
        // Only node children are pushed. Each is at most 254 because the children were asserted to
        // be below 511.
        for (uint16_t child : {bit0, bit1})
            if (child >= 256)
                stack.push_back(child - 256);
    }
    // Exactly 255 means the walk from root 254 reached every node. A cycle would be cut off from
    // the root, so with one reference per item it would lower this count.
    EXPECT_EQ(seen, 255) << name;
}

// Both ends are inclusive, so Range(387, 495) holds 109 values; first > last gives an empty
// vector.
std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int i = first; i <= last; i++)
        values.push_back(i);
    return values;
}

// Takes `a` by value and appends `b`, so nested calls build one ascending list only if the parts
// are given in order.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct GraphicsCase {
    std::string name;
    const GraphicsArchiveLayout* layout;
    std::string fileName;
    // The number of entries expected in chunkOffsets.
    size_t count;
    // The expected last offset, which the test compares with offsets.back().
    int32_t fileSize;
    // Ascending indexes whose offset is -1; the test collects them in index order, so this order
    // must match.
    std::vector<int> emptyChunks;
    std::map<int, int32_t> knownOffsets; // negative keys count from the end
    // Dictionary node index mapped to its expected (bit-0, bit-1) children.
    Nodes knownNodes;
    std::vector<uint16_t> indices; // the 14 chunk indices in record order
};

// Builds the table fresh on each call. Each test walks every case under SCOPED_TRACE of its name,
// so a failure names the game.
std::vector<GraphicsCase> GraphicsCases()
{
    return {
        {"Ossel v1.13", &OsselDataFiles::GetGraphicsArchiveLayout(0), "EGAGRAPH.OSL", 627, 336143,
         Join(Range(387, 495), {532, 533}), {{0, 0}, {1, 719}, {2, 727}, {3, 744}, {4, 2006}, {5, 13123}}, {},
         {4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313}},
        {"Ossel v1.24", &OsselDataFiles::GetGraphicsArchiveLayout(1), "EGAGRAPH.OSL", 627, 335994,
         Join(Range(387, 495), {532, 533}), {{0, 0}, {1, 719}, {2, 727}, {3, 744}, {4, 2007}, {5, 13128}}, {},
         {4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313}},
        {"Wyrmfallow", &WyrmfallowDataFiles::GetGraphicsArchiveLayout(), "EGAGRAPH.WYF", 659, 355832,
         Join(Range(430, 531), {567, 568}),
         {{0, 0},        {1, 709},       {2, 716},       {3, 732},       {4, 1913},      {5, 13792},
          {231, 188856}, {232, 188870}, {346, 321589}, {347, 322909}, {348, 322925}, {349, 324435},
          {350, 324467}, {351, 325759}, {352, 326070}, {429, 333912}, {532, 334012}, {566, 336446},
          {569, 336496}, {639, 343831}, {640, 343924}, {656, 351200}, {657, 351629}},
         {{0, {173, 182}}, {1, {150, 77}}, {2, {154, 165}}, {3, {169, 178}},
          {251, {504, 505}}, {252, {506, 255}}, {253, {507, 508}}, {254, {0, 509}}},
         {4, 21, 231, 348, 349, 350, 351, 352, 566, 569, 639, 640, 656, 348}},
        {"Thornreach", &ThornreachDataFiles::GetGraphicsArchiveLayout(), "EGAGRAPH.THR", 683, 382078,
         Join(Range(470, 554), {590, 591}),
         {{0, 0}, {1, 816}, {2, 823}, {3, 840}, {4, 2098}, {5, 17810}, {6, 23881},
          {-6, 376369}, {-5, 377039}, {-4, 377783}, {-3, 377881}, {-2, 377979}},
         {{0, {90, 150}}, {1, {154, 210}}, {254, {508, 509}}},
         {4, 20, 235, 371, 372, 373, 374, 375, 589, 592, 662, 663, 680, 371}},
        {"Gravlund 3-D", &Gravlund3DDataFiles::GetGraphicsArchiveLayout(), "EGAGRAPH.G3D", 479, 256899,
         Join(Join({186, 187, 190, 191, 194, 195, 198, 199}, Range(202, 347)), Join({383, 384, 419}, Range(430, 455))),
         {{0, 0}, {1, 379}, {2, 393}, {3, 424}, {4, 1683}, {5, 2632}, {6, 2825},
          {-7, 246031}, {-6, 246533}, {-5, 247049}, {-4, 247569}, {-3, 248166}, {-2, 252502}},
         {{0, {210, 178}}, {1, {180, 150}}, {254, {0, 509}}},
         {5, 58, 133, 160, 163, 166, 167, 168, 382, 385, 429, 456, 475, 161}},
    };
}

TEST(GraphicsArchiveLayouts, OffsetsHaveTheirCountEmptyRunsKnownValuesAndRiseToTheFileSize)
{
    for (const GraphicsCase& c : GraphicsCases()) {
        SCOPED_TRACE(c.name);
        // Positions of chunks in the file; -1 marks an empty chunk.
        const std::vector<int32_t>& offsets = *c.layout->chunkOffsets;
        EXPECT_EQ(c.layout->fileName, c.fileName);
        // An ASSERT inside the loop returns from the whole test, so a size mismatch also skips the
        // later cases.
        ASSERT_EQ(offsets.size(), c.count);
        EXPECT_EQ(offsets.back(), c.fileSize);
        std::vector<int> empty;
        for (size_t i = 0; i < offsets.size(); i++)
            if (offsets[i] == -1)
                empty.push_back(static_cast<int>(i));
        EXPECT_EQ(empty, c.emptyChunks);
        // Starting at -1 lets chunk 0's offset of 0 pass. Skipping -1 entries means offsets must
        // rise strictly across every empty run.
        int32_t previous = -1;
        for (size_t i = 0; i < offsets.size(); i++) {
            if (offsets[i] == -1)
                continue;
            EXPECT_GT(offsets[i], previous) << "chunk " << i;
            previous = offsets[i];
        }
        for (const auto& [index, value] : c.knownOffsets) {
            // A negative key is added to the size. For Thornreach's 683 offsets, key -2 checks
            // chunk 681.
            const size_t at = index >= 0 ? static_cast<size_t>(index) : offsets.size() + index;
            EXPECT_EQ(offsets[at], value) << "chunk " << at;
        }
    }
}

TEST(GraphicsArchiveLayouts, ChunkIndicesNameChunksOfTheFile)
{
    for (const GraphicsCase& c : GraphicsCases()) {
        SCOPED_TRACE(c.name);
        const GraphicsArchiveLayout& l = *c.layout;
        // Gathered in the order of GraphicsCase::indices, so each case's list follows this field
        // order.
        const std::vector<uint16_t> indices{l.firstPicture, l.transparentPicturesAfter, l.transparentPicturesBefore,
                                            l.firstMaskedPicture, l.firstSprite, l.tile8Chunk, l.maskedTile8Chunk,
                                            l.firstTile16, l.lastTile16, l.firstMaskedTile16, l.lastMaskedTile16,
                                            l.firstLevelText, l.lastLevelText, l.handPicture};
        EXPECT_EQ(indices, c.indices);
        const std::vector<int32_t>& offsets = *l.chunkOffsets;
        // Tables, fonts, pictures, sprites, the two 8x8 tile chunks and the level texts hold
        // data; empty chunks lie only among and around the 16x16 tiles.
        for (int chunk = 0; chunk < l.firstTile16; chunk++) {
            EXPECT_NE(offsets[chunk], -1) << "chunk " << chunk;
        }
        for (int chunk = l.firstLevelText; chunk <= l.lastLevelText; chunk++) {
            EXPECT_NE(offsets[chunk], -1) << "chunk " << chunk;
        }
        EXPECT_NE(offsets[l.lastTile16], -1);
        EXPECT_NE(offsets[l.firstMaskedTile16], -1);
        // At least one chunk follows the last level text.
        EXPECT_LT(l.lastLevelText + 1u, offsets.size());
        // The hand picture lies among the masked pictures, before the first sprite.
        EXPECT_GE(l.handPicture, l.firstMaskedPicture);
        EXPECT_LT(l.handPicture, l.firstSprite);
    }
}

TEST(GraphicsArchiveLayouts, DictionariesAreFullTreesKeepingTheKnownNodes)
{
    for (const GraphicsCase& c : GraphicsCases()) {
        SCOPED_TRACE(c.name);
        // The checks run on the whole 1024-byte dictionary; the known nodes below then pin
        // specific children.
        ExpectFullTree(c.layout->huffmanDictionary, c.name);
        for (const auto& [index, children] : c.knownNodes)
            EXPECT_EQ(Node(c.layout->huffmanDictionary, index), children) << "node " << index;
    }
}

TEST(GraphicsArchiveLayouts, OsselEditionsShareOnlyTheirFirstChunksAndEmptyRuns)
{
    // Layout 0 is the v1.13 case and layout 1 the v1.24 case in GraphicsCases.
    const GraphicsArchiveLayout& shareware = OsselDataFiles::GetGraphicsArchiveLayout(0);
    const GraphicsArchiveLayout& full = OsselDataFiles::GetGraphicsArchiveLayout(1);
    const std::vector<int32_t>& a = *shareware.chunkOffsets;
    const std::vector<int32_t>& b = *full.chunkOffsets;
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        // The first four chunks and every empty chunk must match. When a[i] is -1, b[i] must be -1
        // too, so both editions have the same empty runs. Every other chunk must sit at a
        // different offset.
        if (i < 4 || a[i] == -1)
            EXPECT_EQ(a[i], b[i]) << "chunk " << i;
        else
            EXPECT_NE(a[i], b[i]) << "chunk " << i;
    }
    // Compares all 1024 dictionary bytes, including the four closing zeros, and expects exactly
    // 370 to differ.
    int differing = 0;
    for (int i = 0; i < 1024; i++)
        differing += shareware.huffmanDictionary[i] != full.huffmanDictionary[i];
    EXPECT_EQ(differing, 370);
}

struct AudioCase {
    std::string name;
    const AudioArchiveLayout* layout;
    std::string fileName;
    size_t count;
    // The test's n. Chunks 0 to 2n - 1 are sounds, 2n to 3n - 1 are unused and 3n is the tune.
    int32_t soundCount;
    // Compared with the layout's musicHasExtendedHeader.
    bool extendedHeader;
    std::map<int, int32_t> knownOffsets;
    int unusedOffset; // the offset every unused chunk 2n to 3n - 1 stands at
    Nodes knownNodes;
};

// Keys consecutive chunk indexes from `first`, so Offsets(102, {5099, 6904}) gives chunk 102 at
// 5099 and chunk 103 at 6904.
std::map<int, int32_t> Offsets(int first, const std::vector<int32_t>& values)
{
    std::map<int, int32_t> m;
    for (size_t i = 0; i < values.size(); i++)
        m[first + static_cast<int>(i)] = values[i];
    return m;
}

// map::insert keeps an existing key, so if parts overlapped the earlier part would win. The parts
// used below do not overlap.
std::map<int, int32_t> Merge(std::vector<std::map<int, int32_t>> parts)
{
    std::map<int, int32_t> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

// Each count is 3n + 2. For Ossel, n = 34 gives 104; its first 68 offsets cover the 2n sound
// chunks, and chunks 102 and 103 are the tune and the end.
std::vector<AudioCase> AudioCases()
{
    return {
        {"Ossel", &OsselDataFiles::GetAudioArchiveLayout(), "AUDIO.OSL", 104, 34, true,
         Merge({Offsets(0, {0, 29, 203, 328, 398, 444, 509, 623, 687, 700, 734, 792, 863, 948, 982, 991, 1000, 1066,
                            1096, 1283, 1312, 1364, 1444, 1490, 1536, 1545, 1577, 1737, 1842, 1933, 2050, 2155, 2244,
                            2344, 2360, 2401, 2595, 2731, 2821, 2889, 2978, 3104, 3187, 3218, 3328, 3448, 3539, 3604,
                            3656, 3677, 3697, 3746, 3785, 3991, 4033, 4099, 4199, 4300, 4357, 4381, 4433, 4453, 4476,
                            4517, 4707, 4845, 4950, 5063}),
                Offsets(102, {5099, 6904})}),
         6090, {}},
        {"Wyrmfallow", &WyrmfallowDataFiles::GetAudioArchiveLayout(), "AUDIO.WYF", 107, 35, true,
         Merge({Offsets(0, {0,    29,   203,  328,  398,  445,  510,  624,  688,  701,  735,  793,  864,  949,
                            983,  992,  1001, 1067, 1097, 1284, 1313, 1365, 1445, 1491, 1538, 1547, 1579, 1740,
                            1845, 1938, 2055, 2160, 2250, 2350, 2362, 2428, 2469, 2662, 2799, 2889, 2957, 3046,
                            3172, 3255, 3286, 3396, 3517, 3607, 3672, 3724, 3745, 3765, 3814, 3853, 4059, 4101,
                            4166, 4267, 4367, 4424, 4448, 4499, 4519, 4542, 4583, 4773, 4910, 5015, 5127, 5159}),
                Offsets(105, {5300, 7104})}),
         6325,
         {{0, {171, 173}}, {1, {256, 175}}, {2, {257, 185}}, {3, {258, 187}},
          {251, {503, 504}}, {252, {505, 506}}, {253, {507, 0}}, {254, {508, 509}}}},
        {"Thornreach", &ThornreachDataFiles::GetAudioArchiveLayout(), "AUDIO.THR", 113, 37, true,
         Merge({Offsets(0, {0, 29, 203, 327, 397, 444, 510, 623, 691, 700}), Offsets(35, {2418, 2499}),
                Offsets(37, {2551, 2592, 2786, 2922}), Offsets(71, {5239, 5374, 5489}),
                Offsets(111, {5559, 7366})}),
         6671, {{0, {171, 173}}, {1, {256, 175}}, {254, {508, 509}}}},
        {"Gravlund 3-D", &Gravlund3DDataFiles::GetAudioArchiveLayout(), "AUDIO.G3D", 92, 30, false,
         Merge({Offsets(0, {0, 16, 137, 234, 284, 331, 379, 432, 491, 502}), Offsets(27, {1340, 1351, 1360}),
                Offsets(30, {1395, 1421}), Offsets(57, {3198, 3222, 3246}), Offsets(90, {3300, 5062})}),
         4284, {{0, {171, 173}}, {1, {256, 175}}, {254, {0, 509}}}},
    };
}

TEST(AudioArchiveLayouts, OffsetsKeepTheKnownValuesAndPlaceTheTuneAfterTheSounds)
{
    for (const AudioCase& c : AudioCases()) {
        SCOPED_TRACE(c.name);
        const AudioArchiveLayout& l = *c.layout;
        const std::vector<int32_t>& offsets = *l.chunkOffsets;
        EXPECT_EQ(l.fileName, c.fileName);
        EXPECT_EQ(l.soundCount, c.soundCount);
        EXPECT_EQ(l.musicHasExtendedHeader, c.extendedHeader);
        ASSERT_EQ(offsets.size(), c.count);
        // 2n sound chunks need 2n + 1 offsets, the last marking where sound chunk 2n - 1 ends.
        // This is an EXPECT, so a failure here does not stop the loops below.
        EXPECT_GE(offsets.size(), 2u * l.soundCount + 1);
        for (const auto& [index, value] : c.knownOffsets)
            EXPECT_EQ(offsets[index], value) << "chunk " << index;
        const int n = l.soundCount;
        // Every sound chunk has room for its size prefix; the one tune is chunk 3n and ends the file.
        for (int chunk = 0; chunk < 2 * n; chunk++)
            EXPECT_GT(offsets[chunk + 1] - offsets[chunk], 4) << "chunk " << chunk;
        // For Ossel these are chunks 68 to 101, all at 6090.
        for (int chunk = 2 * n; chunk < 3 * n; chunk++)
            EXPECT_EQ(offsets[chunk], c.unusedOffset) << "chunk " << chunk;
        EXPECT_EQ(offsets.size(), 3u * n + 2);
        // For Ossel the tune starts at 5099: after the last sound's start, 5063, and before the
        // unused chunks' 6090. The file ends at 6904.
        EXPECT_GT(offsets[3 * n], offsets[2 * n - 1]);
        EXPECT_LT(offsets[3 * n], offsets[2 * n]);
    }
}

TEST(AudioArchiveLayouts, DictionariesAreFullTreesKeepingTheKnownNodes)
{
    for (const AudioCase& c : AudioCases()) {
        SCOPED_TRACE(c.name);
        // Uses the same tree check as the graphics dictionaries.
        ExpectFullTree(c.layout->huffmanDictionary, c.name);
        for (const auto& [index, children] : c.knownNodes)
            EXPECT_EQ(Node(c.layout->huffmanDictionary, index), children) << "node " << index;
    }
}

struct MapCase {
    std::string name;
    const MapArchiveLayout* layout;
    const GraphicsArchiveLayout* graphics;
    std::string fileName;
    // One offset per level, followed by the file size (see levelOffsets.back() below).
    std::vector<uint32_t> levelOffsets;
    // The expected size of wallInfos, indexed by wall value.
    size_t wallCount;
    std::array<uint16_t, 2> explodingWallTiles;
    std::map<int32_t, std::vector<int>> wallsOfType; // every wall type but plain walls
    // Ascending level indexes whose info has lightning, a start flash, or ground colour 1.
    std::vector<int> lightning, startFlash, groundColourOne;
};

std::vector<MapCase> MapCases()
{
    return {
        {"Ossel", &OsselDataFiles::GetMapArchiveLayout(), &OsselDataFiles::GetGraphicsArchiveLayout(0), "GAMEMAPS.OSL",
         {1048, 2036, 3056, 4040, 5000, 6034, 7128, 8300, 9260, 10669, 11880, 12961,
          13595, 14813, 15703, 16108, 16759, 17942, 18935, 19144, 19372, 19648, 20391, 20433},
         70, {15, 29},
         {{0, {0}}, {2, {28}}, {3, {18, 24, 25, 26, 27, 36, 51, 54, 56}}, {4, {19}}},
         {0, 1, 3}, {0}, {8}},
        {"Wyrmfallow", &WyrmfallowDataFiles::GetMapArchiveLayout(), &WyrmfallowDataFiles::GetGraphicsArchiveLayout(),
         "GAMEMAPS.WYF",
         {1120, 2353, 3366, 4537, 5662, 6754, 7734, 8865, 9788, 10860, 11812, 12725, 14221, 15502, 16521, 17060, 17611,
          17653},
         78, {59, 62},
         {{0, {0, 37}}, {2, {65}}, {3, {9, 15, 27, 30, 40, 42, 43, 45, 46, 47, 49, 76, 77}}, {8, {70}}},
         {0, 1}, {0}, {12}},
        {"Thornreach", &ThornreachDataFiles::GetMapArchiveLayout(), &ThornreachDataFiles::GetGraphicsArchiveLayout(),
         "GAMEMAPS.THR",
         {1036, 2086, 2605, 3437, 4393, 5504, 6188, 6979, 9571, 10520, 11497, 12498, 15059, 15536, 16488, 17179, 18002,
          18813, 18855},
         95, {59, 62},
         {{0, {0, 1, 2, 32, 33, 45, 52, 53, 67, 72, 80, 88, 89, 90, 91, 92, 93}},
          {2, {44}},
          {3, {17, 30, 31, 35, 46, 47, 48, 49, 57, 58, 71, 85, 94}},
          {8, {70}}},
         {8, 10, 17}, {}, {3, 7, 9, 10}},
        {"Gravlund 3-D", &Gravlund3DDataFiles::GetMapArchiveLayout(), &Gravlund3DDataFiles::GetGraphicsArchiveLayout(),
         "GAMEMAPS.G3D",
         {389, 851, 1568, 2159, 2829, 3490, 4271, 5023, 5316, 6018, 6753, 7416, 8331, 9151, 9848, 10558, 11353, 11948,
          12682, 14246, 14288},
         34, {15, 15},
         {{0, {0}}, {4, {18, 19, 20, 21}}, {5, {22, 23, 24, 25}}, {6, {26, 27, 28, 29}}, {7, {30, 31, 32, 33}},
          {9, {8, 9, 10, 11, 12, 13, 14}}},
         {}, {}, {}},
    };
}

TEST(MapArchiveLayouts, EveryLevelHeaderLiesInsideTheFileAndHasItsLevelInfo)
{
    for (const MapCase& c : MapCases()) {
        SCOPED_TRACE(c.name);
        const MapArchiveLayout& l = *c.layout;
        EXPECT_EQ(l.fileName, c.fileName);
        EXPECT_EQ(l.levelOffsets, c.levelOffsets);
        // There is one more offset than there are level infos, because the last offset is the file
        // size rather than a level.
        ASSERT_EQ(l.levelInfos.size() + 1, l.levelOffsets.size());
        const uint32_t fileSize = l.levelOffsets.back();
        for (size_t level = 0; level + 1 < l.levelOffsets.size(); level++) {
            // The 22 bytes at each level's offset must fit in the file. Ossel's last level at
            // 20391 ends at 20413, within 20433.
            EXPECT_LE(l.levelOffsets[level] + 22, fileSize) << "level " << level;
            if (level > 0) {
                // Consecutive levels start at least 22 bytes apart, so their 22-byte spans never
                // overlap.
                EXPECT_GE(l.levelOffsets[level], l.levelOffsets[level - 1] + 22) << "level " << level;
            }
        }
        EXPECT_EQ(l.explodingWallTiles, c.explodingWallTiles);
        std::vector<int> lightning, startFlash, groundColourOne;
        for (size_t level = 0; level < l.levelInfos.size(); level++) {
            const LevelInfo& info = l.levelInfos[level];
            // Both colours must fall in the 16-colour range 0 to 15.
            for (int32_t colour : {info.skyColour, info.groundColour}) {
                EXPECT_GE(colour, 0) << "level " << level;
                EXPECT_LE(colour, 15) << "level " << level;
            }
            if (info.lightning)
                lightning.push_back(static_cast<int>(level));
            if (info.startFlash)
                startFlash.push_back(static_cast<int>(level));
            if (info.groundColour == 1)
                groundColourOne.push_back(static_cast<int>(level));
        }
        EXPECT_EQ(lightning, c.lightning);
        EXPECT_EQ(startFlash, c.startFlash);
        EXPECT_EQ(groundColourOne, c.groundColourOne);
    }
}

TEST(MapArchiveLayouts, WallTablesHaveTheirTypesAndShowOnlyPictures)
{
    for (const MapCase& c : MapCases()) {
        SCOPED_TRACE(c.name);
        const MapArchiveLayout& l = *c.layout;
        // An ASSERT here or in the loop ends the whole test, skipping the later games.
        ASSERT_EQ(l.wallInfos.size(), c.wallCount);
        std::map<int32_t, std::vector<int>> wallsOfType;
        for (size_t value = 0; value < l.wallInfos.size(); value++) {
            const WallInfo& wall = l.wallInfos[value];
            // Plain walls are left out, so each case lists only its other wall types.
            if (wall.wallType != WallType::Plain)
                wallsOfType[wall.wallType].push_back(static_cast<int>(value));
            ASSERT_FALSE(wall.texturesX.empty()) << "wall " << value;
            ASSERT_FALSE(wall.texturesY.empty()) << "wall " << value;
            // Open and invisible walls show nothing; everything else shows pictures of the
            // graphics file, and an animation has the same length on both axes.
            const bool facesless = wall.wallType == WallType::Open || wall.wallType == WallType::Invisible;
            // Checks the pictures for both faces of the wall.
            for (const std::vector<uint16_t>* textures : {&wall.texturesX, &wall.texturesY}) {
                for (uint16_t picture : *textures) {
                    if (facesless) {
                        EXPECT_EQ(picture, 0) << "wall " << value;
                    } else {
                        // The range is half-open: from firstPicture inclusive to
                        // firstMaskedPicture exclusive.
                        EXPECT_GE(picture, c.graphics->firstPicture) << "wall " << value;
                        EXPECT_LT(picture, c.graphics->firstMaskedPicture) << "wall " << value;
                        // Walls are opaque: none lies in the range drawn with colour 5 transparent.
                        EXPECT_FALSE(picture > c.graphics->transparentPicturesAfter &&
                                     picture < c.graphics->transparentPicturesBefore)
                            << "wall " << value;
                    }
                }
            }
        }
        // Each map key's vector is in ascending wall value because the loop runs in value order.
        EXPECT_EQ(wallsOfType, c.wallsOfType);
        // The blasted-wall frames are walls of the table.
        for (uint16_t tile : l.explodingWallTiles)
            EXPECT_LT(tile + 2u, l.wallInfos.size());
    }
}

TEST(MapArchiveLayouts, WallTileSequencesStepThroughWallsOfTheTable)
{
    // Each sequence starts and ends on the same wall.
    const std::vector<std::vector<uint16_t>> ossel{{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}};
    EXPECT_EQ(OsselDataFiles::GetWallTileSequences(), ossel);
    // A single sequence holding only wall 0. Wyrmfallow's sequences are not checked here.
    const std::vector<std::vector<uint16_t>> none{std::vector<uint16_t>{0}};
    EXPECT_EQ(ThornreachDataFiles::GetWallTileSequences(), none);
    EXPECT_EQ(Gravlund3DDataFiles::GetWallTileSequences(), none);
}

TEST(MapArchiveLayouts, LevelNamesAreShownOnlyByOsselAndGravlund3D)
{
    // Collects the names in level order, so front and back are the first and last levels.
    const auto names = [](const MapArchiveLayout& l) {
        std::vector<std::string> n;
        for (const LevelInfo& info : l.levelInfos)
            n.push_back(info.name);
        return n;
    };
    for (const std::string& name : names(WyrmfallowDataFiles::GetMapArchiveLayout()))
        EXPECT_EQ(name, "");
    for (const std::string& name : names(ThornreachDataFiles::GetMapArchiveLayout()))
        EXPECT_EQ(name, "");
    // g3d[15] is the sixteenth level.
    const std::vector<std::string> g3d = names(Gravlund3DDataFiles::GetMapArchiveLayout());
    EXPECT_EQ(g3d.front(), "The Approach");
    EXPECT_EQ(g3d[15], "The Fens of Insanity");
    EXPECT_EQ(g3d.back(), "Zovodaz's Lair");
    const std::vector<std::string> ossel = names(OsselDataFiles::GetMapArchiveLayout());
    EXPECT_EQ(ossel.front(), "The Towne Cemetery");
    EXPECT_EQ(ossel.back(), "Good Map To Use");
    // Every Ossel level has a non-empty name.
    for (const std::string& name : ossel)
        EXPECT_NE(name, "");
}

} // namespace
