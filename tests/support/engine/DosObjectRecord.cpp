/*
 * Builds a saved-game object record byte by byte from a test's chosen fields, then parses it with
 * the real record reader. Positions are stored as 16.16 fixed point.
 */
#include "tests/support/engine/DosObjectRecord.h"

#include "platform/ByteReader.h"
#include "tests/support/BytePatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

uint32_t FixedPoint(float tiles)
{
    // Example: 2.5 tiles gives 163840 (0x28000); a negative value is rounded as signed, then
    // reinterpreted, so -1.0 becomes 0xFFFF0000.
    return static_cast<uint32_t>(static_cast<int32_t>(std::lround(tiles * 65536.0f)));
}

} // namespace

DosSavedGameObject MakeDosSavedGameObject(const DosObjectRecord& r)
{
    std::vector<uint8_t> bytes(DosSavedGameObject::RecordSize, 0xEE);
    PutU16LE(bytes, 0, r.active);
    PutU16LE(bytes, 4, r.objectClass);
    PutU16LE(bytes, 6, r.state16);
    PutU32LE(bytes, 8, r.state32);
    PutU32LE(bytes, 28, FixedPoint(r.x));
    PutU32LE(bytes, 32, FixedPoint(r.y));
    PutU16LE(bytes, 36, r.tileX);
    PutU16LE(bytes, 38, r.tileY);
    PutU16LE(bytes, 44, static_cast<uint16_t>(r.angle));
    PutU16LE(bytes, 46, r.hitPoints);
    PutU16LE(bytes, 72, r.scratch1);
    PutU16LE(bytes, 74, r.scratch2);
    ByteReader reader(bytes);
    DosSavedGameObject object;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(DosSavedGameObject::Read(reader, object));
    return object;
}
