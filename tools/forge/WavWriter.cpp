/*
 * Writes interleaved 16-bit samples as a PCM WAV: a 44-byte header, then the samples
 * little-endian. For 2000 stereo samples at 44100 Hz, the data is 4000 bytes, the RIFF size is
 * 4036, the byte rate 176400 and the block align 4.
 */
#include "tools/forge/WavWriter.h"

#include "platform/ByteReader.h"

#include <string>

namespace {
void AppendTag(std::vector<uint8_t>& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }
}

std::vector<uint8_t> WavWriter::Encode(const std::vector<int16_t>& interleaved, uint32_t rate, uint16_t channels)
{
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    AppendTag(out, "RIFF");
    AppendU32LE(out, 36 + dataBytes);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendU32LE(out, 16);
    AppendU16LE(out, 1); // PCM
    AppendU16LE(out, channels);
    AppendU32LE(out, rate);
    AppendU32LE(out, rate * channels * 2);
    AppendU16LE(out, static_cast<uint16_t>(channels * 2));
    AppendU16LE(out, 16);
    AppendTag(out, "data");
    AppendU32LE(out, dataBytes);
    for (int16_t sample : interleaved)
        AppendU16LE(out, static_cast<uint16_t>(sample));
    return out;
}
