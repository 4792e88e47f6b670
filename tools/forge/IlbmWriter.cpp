/*
 * Writes IFF FORM ILBM pictures from indexed images. Write lays out an optional extra chunk, a
 * BMHD header and a BODY of interleaved plane rows, each row raw or packed by ByteRun1. It then
 * wraps them in a FORM whose big-endian size covers the ILBM id and the chunks. Options can also
 * write a width or BODY size that differs from the data, or leave out either chunk.
 */
#include "tools/forge/IlbmWriter.h"

#include "platform/ByteReader.h"

namespace {
void AppendId(std::vector<uint8_t>& out, const std::string& id)
{
    // Ids longer than 4 characters are cut, and shorter ones are padded with spaces.
    for (size_t i = 0; i < 4; i++)
        out.push_back(static_cast<uint8_t>(i < id.size() ? id[i] : ' '));
}

void AppendChunk(std::vector<uint8_t>& out, const std::string& id, const std::vector<uint8_t>& data,
                 uint32_t sizeField)
{
    AppendId(out, id);
    // The size field may differ from the data's length, and it never counts the pad byte that
    // keeps the next chunk at an even offset.
    AppendU32BE(out, sizeField);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1)
        out.push_back(0);
}
}

std::vector<uint8_t> IlbmWriter::ByteRun1(const std::vector<uint8_t>& row)
{
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < row.size()) {
        size_t run = 1;
        while (i + run < row.size() && run < 128 && row[i + run] == row[i])
            run++;
        if (run >= 3) {
            // A replicate run of n bytes has the header 257 - n, which read as a signed byte is 1
            // - n: 5 equal bytes give 252 (-4).
            out.push_back(static_cast<uint8_t>(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        size_t literal = 0;
        while (i + literal < row.size() && literal < 128) {
            const size_t at = i + literal;
            // A literal run stops where three equal bytes begin, so they can become a replicate
            // run. The row 7 7 1 1 1 gives literal header 1 with bytes 7 7, then 254 and 1.
            if (at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2])
                break;
            literal++;
        }
        // The literal is at least 1 byte long, because a run below 3 means no triple starts at i.
        // Its header is its length - 1.
        out.push_back(static_cast<uint8_t>(literal - 1));
        out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
                   row.begin() + static_cast<std::ptrdiff_t>(i + literal));
        i += literal;
    }
    return out;
}

std::vector<uint8_t> IlbmWriter::Write(const IndexedImage& image, const IlbmOptions& options)
{
    const uint16_t width = options.bmhdWidth ? options.bmhdWidth : static_cast<uint16_t>(image.width);
    // Width 20 gives 3 bytes per plane row, padded to 4 to keep rows an even number of bytes long.
    const uint32_t bytesPerRow = (width + 7u) / 8u;
    const uint32_t paddedRow = bytesPerRow + (bytesPerRow & 1u);

    std::vector<uint8_t> chunks;
    if (!options.extraChunkId.empty())
        AppendChunk(chunks, options.extraChunkId, {1, 2, 3, 4, 5, 6}, 6);
    if (options.writeBmhd) {
        std::vector<uint8_t> bmhd;
        AppendU16BE(bmhd, width);
        AppendU16BE(bmhd, static_cast<uint16_t>(image.height));
        AppendU16BE(bmhd, static_cast<uint16_t>(options.originX));
        AppendU16BE(bmhd, static_cast<uint16_t>(options.originY));
        bmhd.push_back(options.planeCount);
        bmhd.push_back(0); // masking
        bmhd.push_back(options.compression);
        // Brings the BMHD to 20 bytes.
        bmhd.insert(bmhd.end(), 9, 0); // pad, transparent colour, aspect, page size
        AppendChunk(chunks, "BMHD", bmhd, static_cast<uint32_t>(bmhd.size()));
    }
    if (options.writeBody) {
        std::vector<uint8_t> body;
        // There are four plane rows per image row. With a bmhdWidth narrower than the image,
        // pixels past bytesPerRow are left out.
        for (auto row : image.ToRowPlanes(bytesPerRow)) {
            row.resize(paddedRow, 0);
            if (options.compression == 0) {
                body.insert(body.end(), row.begin(), row.end());
            } else {
                const std::vector<uint8_t> packed = ByteRun1(row);
                body.insert(body.end(), packed.begin(), packed.end());
            }
        }
        const uint32_t sizeField = options.bodySizeOverride ? options.bodySizeOverride : static_cast<uint32_t>(body.size());
        AppendChunk(chunks, "BODY", body, sizeField);
    }
    std::vector<uint8_t> out;
    AppendId(out, "FORM");
    // The FORM size counts the 4-byte ILBM id plus every chunk with its pad bytes.
    AppendU32BE(out, static_cast<uint32_t>(4 + chunks.size()));
    AppendId(out, "ILBM");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}
