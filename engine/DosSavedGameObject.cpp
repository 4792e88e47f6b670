/*
 * Reads one 80-byte object record, taking each kept field from its fixed offset measured from the
 * record's start.
 */
#include "engine/DosSavedGameObject.h"

#include "platform/ByteReader.h"

bool DosSavedGameObject::Read(ByteReader& reader, DosSavedGameObject& object)
{
    if (reader.Remaining() < RecordSize)
        return false;
    const size_t start = reader.Position();
    DosSavedGameObject o;
    const auto at = [&](size_t offset) { reader.Seek(start + offset); };
    at(0), reader.U16LE(o.active);
    at(4), reader.U16LE(o.objectClass);
    at(6), reader.U16LE(o.state16);
    at(8), reader.U32LE(o.state32);
    at(28), reader.I32LE(o.x);
    at(32), reader.I32LE(o.y);
    at(36), reader.U16LE(o.tileX);
    at(38), reader.U16LE(o.tileY);
    at(44), reader.I16LE(o.angle);
    at(46), reader.U16LE(o.hitPoints);
    at(72), reader.U16LE(o.scratch1);
    at(74), reader.U16LE(o.scratch2);
    // This seek passes every unread byte. The output is assigned only after all the reads, and the
    // early return leaves both the output and the reader untouched.
    reader.Seek(start + RecordSize);
    object = o;
    return true;
}
