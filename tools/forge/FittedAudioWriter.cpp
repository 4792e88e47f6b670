#include "tools/forge/FittedAudioWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/FixedCodeCoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

std::vector<uint8_t> FittedAudioWriter::PcSpeakerSound(uint32_t index, uint32_t length,
                                                       const std::vector<uint8_t>& tones)
{
    std::vector<uint8_t> out;
    AppendU32LE(out, length);
    AppendU16LE(out, static_cast<uint16_t>(index % 4));
    // A falling run of tones, different for every sound, ending in a silent step.
    for (uint32_t step = 0; step < length; step++)
        out.push_back(step + 1 == length && length > 1 ? 0 : tones[(index + step) % tones.size()]);
    return out;
}

std::vector<uint8_t> FittedAudioWriter::AdlibSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& notes)
{
    std::vector<uint8_t> out;
    AppendU32LE(out, length);
    AppendU16LE(out, static_cast<uint16_t>(index % 4));
    // An audible instrument: characteristics, scales, attack/decay, sustain/release, waves,
    // then 6 bytes the players keep and do not use.
    const uint8_t instrument[16] = {0x01, 0x01, 0x10, 0x00, 0xF0, 0xF0, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    out.insert(out.end(), instrument, instrument + 16);
    out.push_back(static_cast<uint8_t>(4)); // block
    for (uint32_t step = 0; step < length; step++)
        out.push_back(step + 1 == length && length > 1 ? 0 : notes[(index + step) % notes.size()]);
    return out;
}

std::vector<uint8_t> FittedAudioWriter::Tune(uint32_t events, bool extendedHeader)
{
    // A scale played on channel 0 at the 560 Hz music rate: an instrument set-up, then
    // key-on with a frequency and key-off after a pause, two events per note.
    std::vector<uint8_t> body;
    const auto event = [&body](uint8_t reg, uint8_t value, uint16_t delay) {
        body.push_back(reg);
        body.push_back(value);
        AppendU16LE(body, delay);
    };
    const uint8_t setup[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x10}, {0x43, 0x00},
                                {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}};
    static const uint16_t scale[] = {0x16B, 0x181, 0x198, 0x1B0, 0x1CA, 0x1E5, 0x202, 0x220};
    for (uint32_t e = 0; e < events; e++) {
        if (e < 8) {
            event(setup[e][0], setup[e][1], 0);
            continue;
        }
        const uint32_t note = (e - 8) / 2;
        const uint16_t f = scale[note % 8];
        if ((e - 8) % 2 == 0) {
            event(0xA0, static_cast<uint8_t>(f), 0);
        } else {
            event(0xB0, static_cast<uint8_t>(0x20 | (4 << 2) | (f >> 8)), 64);
        }
    }
    std::vector<uint8_t> out;
    const uint32_t length = static_cast<uint32_t>(body.size() + (extendedHeader ? 36 : 0));
    AppendU16LE(out, static_cast<uint16_t>(length));
    if (extendedHeader)
        out.insert(out.end(), 36, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

FittedAudioWriter::Result FittedAudioWriter::Write(const AudioArchiveLayout& layout)
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    const int32_t n = layout.soundCount;
    if (n <= 0 || offsets.size() < static_cast<size_t>(3 * n + 2) || offsets.back() < 0)
        throw std::runtime_error("sound layout has too few offsets for its sounds and a tune");
    const FixedCodeCoder coder(layout.huffmanDictionary);
    std::vector<uint8_t> notes;
    for (uint8_t b : coder.CheapestBytes(24))
        if (b != 0 && notes.size() < 12)
            notes.push_back(b);

    // Chunks that hold data: the sounds and the tunes; the unused chunks 2n to 3n - 1 hold none,
    // so their offsets do not limit the others.
    std::vector<size_t> used;
    for (size_t c = 0; c + 1 < offsets.size(); c++)
        if (static_cast<int32_t>(c) < 2 * n || static_cast<int32_t>(c) >= 3 * n)
            used.push_back(c);
    const int64_t fileSize = offsets.back();
    const auto slot = [&](size_t c) {
        int64_t end = std::min<int64_t>(offsets[c + 1], fileSize);
        for (size_t other : used)
            if (offsets[other] > offsets[c])
                end = std::min<int64_t>(end, offsets[other]);
        return end - offsets[c];
    };

    Result result;
    result.file.assign(static_cast<size_t>(fileSize), 0);
    for (size_t c : used) {
        const int64_t room = slot(c);
        std::vector<uint8_t> content;
        bool done = false;
        const int32_t chunk = static_cast<int32_t>(c);
        if (chunk < 2 * n) {
            const bool adlib = chunk >= n;
            const uint32_t index = static_cast<uint32_t>(adlib ? chunk - n : chunk);
            for (uint32_t length : {48u, 32u, 24u, 16u, 12u, 8u, 6u, 4u, 3u, 2u, 1u}) {
                content = adlib ? AdlibSound(index, length, notes) : PcSpeakerSound(index, length, notes);
                if (static_cast<int64_t>(coder.CodedSize(content) + 4) <= room) {
                    (adlib ? result.adlibLengths : result.pcSpeakerLengths).push_back(length);
                    done = true;
                    break;
                }
            }
        } else {
            for (uint32_t events = 8 + 2 * 64; events >= 8 + 2; events -= 2) {
                content = Tune(events, layout.musicHasExtendedHeader);
                if (static_cast<int64_t>(coder.CodedSize(content) + 4) <= room) {
                    result.tuneEvents.push_back(events);
                    done = true;
                    break;
                }
            }
        }
        if (!done)
            throw std::runtime_error("sound chunk " + std::to_string(c) + " does not fit its slot of " +
                                     std::to_string(room) + " bytes");
        std::vector<uint8_t> coded;
        AppendU32LE(coded, static_cast<uint32_t>(content.size()));
        const std::vector<uint8_t> bits = coder.Encode(content);
        coded.insert(coded.end(), bits.begin(), bits.end());
        std::copy(coded.begin(), coded.end(), result.file.begin() + offsets[c]);
    }
    return result;
}
