/*
 * Decodes an IFF FORM ILBM picture into four separate bit planes. Decode walks the FORM's chunks
 * with a big-endian ByteReader, takes size, origin, plane count and compression from the BMHD,
 * stops at the BODY, and then passes the BODY through one BodyStream to DecodeRow, a plane row at
 * a time. The stream is the single cursor all rows share, so each row's decoding begins exactly
 * where the previous row's ended. Reads past the BODY's end yield zeros instead of touching other
 * bytes.
 */
#include "data/IlbmImage.h"

#include "platform/ByteReader.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstring>

namespace {

// Packs a four-character chunk identifier into the 32-bit value U32BE reads, first character in
// the top byte, so identifiers compare as plain integers.
constexpr uint32_t Id(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 | static_cast<uint8_t>(text[3]);
}

// Hands out the BODY bytes in order; past its end every byte is 0 and `Exhausted` is true,
// so no row decoding ever reads outside the BODY.
class BodyStream {
public:
    BodyStream(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool Exhausted() const { return position >= size; }
    // Past the end it still advances `position`, so Exhausted stays true for every later call.
    uint8_t Next() { return position < size ? data[position++] : (position++, 0); }
    // Compares `count` with the bytes left instead of adding it to `position`, so a huge count
    // cannot wrap; the min covers a position already past `size`. With size 10 and position 7,
    // Skip(5) stops at 10.
    void Skip(size_t count) { position = count < size - std::min(position, size) ? position + count : size; }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

// One ByteRun1 (or raw) plane row of `padded` bytes, of which the first `keep` are stored.
// A run longer than what is left of the row is cut at the row's end.
void DecodeRow(BodyStream& body, bool compressed, uint8_t* out, uint16_t keep, uint16_t padded)
{
    uint32_t produced = 0;
    // Counts every produced byte but stores only the first `keep`, so the pad byte that makes a
    // row even is decoded and dropped.
    auto put = [&](uint8_t value) {
        if (produced < keep)
            out[produced] = value;
        produced++;
    };
    while (produced < padded) {
        if (body.Exhausted())
            return; // the rest of the row stays 0
        if (!compressed) {
            put(body.Next());
            continue;
        }
        const uint8_t control = body.Next();
        // A control n below 128 copies the next n + 1 bytes; bytes of that run beyond the row are
        // skipped so the stream stays on the next control byte. Control 5 with 2 bytes left in the
        // row puts 2 and skips 4.
        if (control < 128) {
            const uint32_t count = control + 1u;
            const uint32_t inRow = std::min<uint32_t>(count, padded - produced);
            for (uint32_t i = 0; i < inRow; i++)
                put(body.Next());
            body.Skip(count - inRow);
        } else if (control > 128) {
            const uint32_t count = std::min<uint32_t>(257u - control, padded - produced);
            const uint8_t value = body.Next();
            for (uint32_t i = 0; i < count; i++)
                put(value);
        }
        // 128 is a no-op.
    }
}

} // namespace

IlbmImage IlbmImage::Decode(const uint8_t* content, size_t size, const std::string& path)
{
    IlbmImage image;
    ByteReader reader(content, size);
    uint32_t form = 0;
    uint32_t formSize = 0;
    uint32_t type = 0;
    reader.U32BE(form);
    reader.U32BE(formSize);
    reader.U32BE(type);
    bool compressed = false;
    uint16_t bmhdWidth = 0;
    const uint8_t* body = nullptr;
    size_t bodySize = 0;
    bool bodyFound = false;
    // Content that is not a FORM of type ILBM with a nonzero size is not searched and ends as an
    // empty image with a logged missing BODY.
    if (form == Id("FORM") && type == Id("ILBM") && formSize != 0) {
        // Counts the FORM bytes left, still including the type and the current chunk's header.
        int64_t remaining = formSize;
        // Stops when the FORM's declared bytes are used up or when fewer than a chunk header's 8
        // bytes remain.
        while (remaining > 0 && reader.Remaining() >= 8) {
            uint32_t id = 0;
            uint32_t chunkSize = 0;
            reader.U32BE(id);
            reader.U32BE(chunkSize);
            const size_t dataStart = reader.Position();
            if (id == Id("BMHD")) {
                // The BMHD reader is limited to the chunk's declared size and to what the content
                // holds.
                ByteReader bmhd(content + dataStart, std::min<size_t>(chunkSize, reader.Remaining()));
                uint16_t height = 0;
                uint8_t planeCount = 0;
                uint8_t masking = 0;
                uint8_t compression = 0;
                bmhd.U16BE(bmhdWidth);
                bmhd.U16BE(height);
                uint16_t x = 0;
                uint16_t y = 0;
                bmhd.U16BE(x);
                bmhd.U16BE(y);
                bmhd.U8(planeCount);
                bmhd.U8(masking);
                bmhd.U8(compression);
                image.originX = static_cast<int16_t>(x);
                image.originY = static_cast<int16_t>(y);
                image.height = height;
                compressed = compression != 0;
                if (planeCount != 4)
                    Log::Instance().FatalError("Failed to read shape " + path + ": number of planes is " +
                                               std::to_string(planeCount) + "; expected: 4");
            } else if (id == Id("BODY")) {
                // An overlong BODY is only logged; it is then read as far as the content reaches.
                if (remaining < chunkSize)
                    Log::Instance().Append("Failed to read shape " + path + ": body reports data size of " +
                                           std::to_string(chunkSize) + " bytes, but only " +
                                           std::to_string(remaining) + " bytes remaining in the file");
                bodyFound = true;
                // Rounds the BMHD width up to whole bytes, so width 13 gives 2; it uses the BMHD
                // read before the BODY, width 0 if none came first.
                image.bytesPerRow = static_cast<uint16_t>((bmhdWidth + 7u) / 8u);
                // The copy is never longer than what the content holds after the BODY start.
                body = content + dataStart;
                bodySize = std::min<size_t>(chunkSize, reader.Remaining());
                break;
            }
            // IFF chunks are padded to an even length, so a 7-byte chunk takes 8 bytes plus its
            // 8-byte header from `remaining`.
            const uint64_t padded = chunkSize + (chunkSize & 1u);
            remaining -= static_cast<int64_t>(8 + padded);
            if (padded > reader.Remaining())
                break;
            reader.Skip(static_cast<size_t>(padded));
        }
    }
    if (!bodyFound)
        Log::Instance().Append("Failed to read shape " + path + ": body not found");
    // A width of at most 1024 also keeps bytesPerRow at most 128.
    if (bmhdWidth > maxSide || image.height > maxSide)
        Log::Instance().FatalError("Failed to read shape " + path + ": picture of " + std::to_string(bmhdWidth) +
                                   " x " + std::to_string(image.height) + " pixels is larger than " +
                                   std::to_string(maxSide) + " x " + std::to_string(maxSide));

    const size_t planeSize = static_cast<size_t>(image.height) * image.bytesPerRow;
    image.planes.assign(4 * planeSize, 0);
    if (!bodyFound)
        return image;
    // Each stored plane row is padded to an even byte count: 40 bytes per row stays 40, 3 becomes
    // 4.
    const uint16_t padded = static_cast<uint16_t>(image.bytesPerRow + (image.bytesPerRow & 1u));
    BodyStream stream(body, bodySize);
    // The BODY interleaves planes by row (row y of planes 0 to 3, then row y + 1), while the
    // output keeps each plane contiguous.
    for (uint32_t y = 0; y < image.height; y++) {
        for (uint32_t plane = 0; plane < 4; plane++) {
            uint8_t* row = image.planes.data() + plane * planeSize + y * image.bytesPerRow;
            DecodeRow(stream, compressed, row, image.bytesPerRow, padded);
        }
    }
    return image;
}
