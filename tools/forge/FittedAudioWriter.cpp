/*
 * Fills an audio archive whose chunk slots are fixed by its layout: PC-speaker sound i goes in
 * chunk i, AdLib sound i in chunk n + i, and the tune in chunk 3n. Step bytes are taken from the
 * bytes the layout's Huffman dictionary codes most cheaply. Each sound tries lengths from 48 down
 * to 1 and keeps the first whose coded size, plus 4 bytes, fits its slot; the tune tries 64 notes
 * down to 1. The chosen lengths are returned with the file, which SoundArchiveWriter lays out.
 */
#include "tools/forge/FittedAudioWriter.h"

#include "tools/forge/HuffmanEncoder.h"

#include <stdexcept>
#include <string>

namespace {

// Steps of a sound effect: different for every sound, ending in a silent step.
std::vector<uint8_t> Steps(uint32_t index, uint32_t length, const std::vector<uint8_t>& steps)
{
    // For example, index 2, length 4 and 12 steps give steps[2], steps[3], steps[4], 0. Length 1
    // gives a single non-silent step. `steps` must hold at least one byte, since the modulo
    // divides by its size.
    std::vector<uint8_t> data;
    for (uint32_t step = 0; step < length; step++)
        data.push_back(step + 1 == length && length > 1 ? 0 : steps[(index + step) % steps.size()]);
    return data;
}

} // namespace

ForgePcSpeakerSound FittedAudioWriter::PcSpeakerSound(uint32_t index, uint32_t length,
                                                      const std::vector<uint8_t>& steps)
{
    // Priority cycles through 0-3 by index.
    return {static_cast<uint16_t>(index % 4), Steps(index, length, steps)};
}

ForgeAdlibSound FittedAudioWriter::AdlibSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& steps)
{
    ForgeAdlibSound sound;
    sound.priority = static_cast<uint16_t>(index % 4);
    // An audible instrument: characteristics, scales, attack/decay; the rest 0.
    sound.instrument = {0x01, 0x01, 0x10, 0x00, 0xF0, 0xF0};
    sound.block = 4;
    sound.data = Steps(index, length, steps);
    return sound;
}

ForgeTune FittedAudioWriter::Tune(uint32_t events)
{
    static const ForgeMusicEvent setup[] = {{0x20, 0x01, 0}, {0x23, 0x01, 0}, {0x40, 0x10, 0}, {0x43, 0x00, 0},
                                            {0x60, 0xF0, 0}, {0x63, 0xF0, 0}, {0x80, 0x00, 0}, {0x83, 0x00, 0}};
    // Events from 8 on alternate. An even offset writes the note's low frequency byte to 0xA0. An
    // odd one writes 0xB0 with key-on (0x20), block 4 in bits 2-4 and the frequency's top two
    // bits.
    static const uint16_t scale[] = {0x16B, 0x181, 0x198, 0x1B0, 0x1CA, 0x1E5, 0x202, 0x220};
    ForgeTune tune;
    for (uint32_t e = 0; e < events; e++) {
        if (e < 8) {
            tune.events.push_back(setup[e]);
            continue;
        }
        // Events 8 and 9 share scale[0], 10 and 11 share scale[1], and after eight notes the scale
        // starts again. For example, for event 9, f = 0x16B, so 0xB0 gets 0x20 | 0x10 | 0x01 =
        // 0x31 with a pause of 64.
        const uint16_t f = scale[(e - 8) / 2 % 8];
        if ((e - 8) % 2 == 0)
            tune.events.push_back({0xA0, static_cast<uint8_t>(f), 0});
        else // key on, block 4, then a pause at the 560 Hz music rate
            tune.events.push_back({0xB0, static_cast<uint8_t>(0x20 | (4 << 2) | (f >> 8)), 64});
    }
    return tune;
}

FittedAudioWriter::Result FittedAudioWriter::Write(const AudioArchiveLayout& layout)
{
    const int32_t n = layout.soundCount;
    // Chunks 0 to 3n are 3n + 1 chunks, and the last one's end needs one more offset, hence 3n +
    // 2.
    if (n <= 0 || layout.chunkOffsets->size() < static_cast<size_t>(3 * n + 2))
        throw std::runtime_error("sound layout has too few offsets for its sounds and a tune");
    const HuffmanEncoder coder(HuffmanEncoder::CopyDictionary(layout.huffmanDictionary));
    std::vector<uint8_t> steps;
    // Zero is left out because Steps uses it for the silent last step. At most 12 bytes are kept.
    for (uint8_t b : coder.CheapestBytes(24))
        if (b != 0 && steps.size() < 12)
            steps.push_back(b);
    const auto fits = [&](uint32_t chunk, const std::vector<uint8_t>& expanded) {
        // A slot must hold the coded bytes plus 4 more.
        return static_cast<int64_t>(coder.CodedSize(expanded) + 4) <= SoundArchiveWriter::ChunkRoom(layout, chunk);
    };
    const auto noFit = [](uint32_t chunk) {
        return std::runtime_error("sound chunk " + std::to_string(chunk) + " does not fit its slot");
    };
    // Longest first, so the first length that fits is the longest one.
    static const uint32_t lengths[] = {48, 32, 24, 16, 12, 8, 6, 4, 3, 2, 1};

    Result result;
    SoundArchiveContent content;
    content.pcSpeakerSounds.resize(static_cast<size_t>(n));
    content.adlibSounds.resize(static_cast<size_t>(n));
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); i++) {
        for (uint32_t length : lengths) {
            ForgePcSpeakerSound sound = PcSpeakerSound(i, length, steps);
            if (fits(i, SoundArchiveWriter::ExpandPcSpeakerSound(sound))) {
                content.pcSpeakerSounds[i] = std::move(sound);
                result.pcSpeakerLengths.push_back(length);
                break;
            }
        }
        // Still unset after every length means that not even one step fits.
        if (!content.pcSpeakerSounds[i])
            throw noFit(i);
        for (uint32_t length : lengths) {
            ForgeAdlibSound sound = AdlibSound(i, length, steps);
            if (fits(n + i, SoundArchiveWriter::ExpandAdlibSound(sound))) {
                content.adlibSounds[i] = std::move(sound);
                result.adlibLengths.push_back(length);
                break;
            }
        }
        if (!content.adlibSounds[i])
            throw noFit(n + i);
    }
    // Goes from 136 events (8 set-up events plus 64 notes) down to 10, by twos, so every note
    // keeps both of its events and the set-up is never cut.
    for (uint32_t events = 8 + 2 * 64; events >= 8 + 2; events -= 2) {
        ForgeTune tune = Tune(events);
        if (fits(3 * n, SoundArchiveWriter::ExpandTune(tune, layout.musicHasExtendedHeader))) {
            content.tunes.push_back(std::move(tune));
            result.tuneEvents.push_back(events);
            break;
        }
    }
    if (content.tunes.empty())
        throw noFit(3 * n);
    result.file = SoundArchiveWriter::Write(layout, content);
    return result;
}
