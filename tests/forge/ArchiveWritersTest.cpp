#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/MapArchiveWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(GraphicsArchiveWriterTest, ContentThatDoesNotFitItsSlotFailsLoudlyOrShrinks)
{
    const auto forged = GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {}, false);
    // Give the last picture's slot 2 bytes less: the chunk no longer fits.
    std::vector<int32_t> offsets = forged->offsets;
    offsets[10] += 2;
    GraphicsArchiveLayout layout = forged->layout;
    layout.chunkOffsets = &offsets;
    EXPECT_THROW(GraphicsArchiveWriter::Write(layout, false, false), std::runtime_error);

    // Shrunk to fit, the picture decodes to the size the table now gives.
    std::vector<GraphicsArchiveWriter::Size> sizes;
    const std::vector<uint8_t> file = GraphicsArchiveWriter::Write(layout, false, true, &sizes);
    ASSERT_LT(static_cast<uint32_t>(sizes[10].width) * sizes[10].height,
              static_cast<uint32_t>(forged->sizes[10].width) * forged->sizes[10].height);
    RecordingRenderer renderer;
    GraphicsArchive archive(layout, file, &renderer);
    EXPECT_EQ(archive.GetPicture(10)->GetImageHeight(), sizes[10].height);
    EXPECT_EQ(archive.GetPicture(9)->GetImageHeight(), forged->sizes[9].height);

    // A table chunk has nothing to shrink.
    offsets = forged->offsets;
    offsets[1] -= 1;
    EXPECT_THROW(GraphicsArchiveWriter::Write(layout, false, true), std::runtime_error);
}

TEST(MapArchiveWriterTest, PlanesGoWhereverThereIsRoomAndNoRoomFailsLoudly)
{
    auto forged = MapArchiveWriter::Forge(2, false, "GAMEMAPS.TST");
    // Headers at the start and end of a larger file: the planes fill the room between them.
    MapArchiveLayout layout = forged->layout;
    const uint32_t size = layout.levelOffsets.back() + 100;
    layout.levelOffsets = {0, size - 22, size};
    const std::vector<uint8_t> file = MapArchiveWriter::Write(layout, forged->levels);
    const MapArchive archive(layout, file);
    for (uint8_t n = 0; n < 2; n++)
        EXPECT_EQ(archive.GetLevelFromStart(n)->floorPlane, forged->levels[n].floorPlane);
    layout.levelOffsets = {0, 22, 60};
    EXPECT_THROW(MapArchiveWriter::Write(layout, forged->levels), std::runtime_error);
}
