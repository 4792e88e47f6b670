/*
 * Builds made-up PC-speaker and AdLib sound effects and a two-channel tune from fixed formulas of
 * their index, so one index always yields the same bytes. Make gathers a requested number of them.
 * FitTo uses the layout's Huffman dictionary and SoundArchiveWriter::ChunkRoom to cut each item
 * from its end until its coded chunk fits. With n the layout's sound count, PC-speaker sound i
 * goes in chunk i, AdLib sound i in chunk n + i and the tune in chunk 3n.
 */
#include "tools/forge/SyntheticSounds.h"

#include <algorithm>
#include <iterator>

namespace {
// Slot offsets of the modulator of channels 0-8; the carrier is 3 further.
constexpr uint8_t ModulatorSlot[] = {0, 1, 2, 8, 9, 10, 16, 17, 18};

// Frequency numbers of C D E F G A B in one block.
constexpr uint16_t Scale[] = {343, 385, 432, 458, 514, 577, 647};

// Priority cycles 0 to 3 and length runs 8 to 32 bytes. Index 3 gives 26 bytes starting at 12 + 21
// % 60 = 33, with a 0 at every seventh byte (k = 6, 13, 20).
ForgePcSpeakerSound MakePcSpeakerSound(int32_t index)
{
    ForgePcSpeakerSound sound;
    sound.priority = static_cast<uint16_t>(index % 4);
    const int length = 8 + (index % 5) * 6;
    for (int k = 0; k < length; k++)
        sound.data.push_back(k % 7 == 6 ? 0 : static_cast<uint8_t>(12 + (index * 7 + k * 5) % 60));
    return sound;
}

// Index 5 gives block 5 and 18 bytes. The byte at k = 15 is 0, and the first byte is 0x40 + 65 =
// 0x81; every other byte lies in 0x40 to 0xEF.
ForgeAdlibSound MakeAdlibSound(int32_t index)
{
    ForgeAdlibSound sound;
    sound.priority = static_cast<uint16_t>(index % 4);
    sound.instrument = {0x21, 0x21, 0x12, 0x00, 0xF4, 0xF3, 0x55, 0x46, 0x00, 0x00, 0x06, 0, 0, 0, 0, 0};
    sound.block = static_cast<uint8_t>(3 + index % 3);
    const int length = 10 + (index % 4) * 8;
    for (int k = 0; k < length; k++)
        sound.data.push_back(k == length - 3 ? 0 : static_cast<uint8_t>(0x40 + (index * 13 + k * 9) % 0xB0));
    return sound;
}

// Appends nine register writes, all with delay 0. The channel must be 0 to 8; channel 2 uses slot
// 2 for the modulator and slot 5 for the carrier.
void SetUpChannel(std::vector<ForgeMusicEvent>& events, int channel, uint8_t modulatorLevel)
{
    const uint8_t slot = ModulatorSlot[channel];
    const ForgeMusicEvent setup[] = {
        {static_cast<uint8_t>(0x20 + slot), 0x21, 0}, {static_cast<uint8_t>(0x23 + slot), 0x21, 0},
        {static_cast<uint8_t>(0x40 + slot), modulatorLevel, 0}, {static_cast<uint8_t>(0x43 + slot), 0x04, 0},
        {static_cast<uint8_t>(0x60 + slot), 0xF3, 0}, {static_cast<uint8_t>(0x63 + slot), 0xF2, 0},
        {static_cast<uint8_t>(0x80 + slot), 0x35, 0}, {static_cast<uint8_t>(0x83 + slot), 0x25, 0},
        {static_cast<uint8_t>(0xC0 + channel), 0x06, 0},
    };
    events.insert(events.end(), std::begin(setup), std::end(setup));
}

void Note(std::vector<ForgeMusicEvent>& events, int channel, uint16_t fnum, uint8_t block, uint16_t delay)
{
    // For fnum 577 and block 4, high = 16 | 2 = 0x12 and the low byte is 0x41. Only the last of
    // the three writes carries the delay.
    const uint8_t high = static_cast<uint8_t>((block << 2) | (fnum >> 8));
    events.push_back({static_cast<uint8_t>(0xB0 + channel), high, 0}); // key off the last note
    events.push_back({static_cast<uint8_t>(0xA0 + channel), static_cast<uint8_t>(fnum & 0xFF), 0});
    // The same high byte with 0x20 added starts the note that the first write stopped.
    events.push_back({static_cast<uint8_t>(0xB0 + channel), static_cast<uint8_t>(0x20 | high), delay});
}
}

// A bar is 8 melody and 4 bass notes of three events each, so 36 events. With the 18 set-up
// events, two bars make 90. The melody climbs one scale step per bar, wrapping after 7.
ForgeTune SyntheticSounds::MakeTune(int32_t bars)
{
    ForgeTune tune;
    SetUpChannel(tune.events, 1, 0x18);
    SetUpChannel(tune.events, 2, 0x10);
    const int melody[] = {0, 2, 4, 2, 3, 5, 4, 2};
    const int bass[] = {0, 0, 3, 3, 4, 4, 0, 0};
    for (int32_t bar = 0; bar < bars; bar++) {
        for (int step = 0; step < 8; step++) {
            if (step % 2 == 0)
                Note(tune.events, 2, Scale[bass[step]], 2, 0);
            // Eighth notes of 140 ticks at the music timer's 560 Hz.
            Note(tune.events, 1, Scale[(melody[step] + bar) % 7], 4, 140);
        }
    }
    return tune;
}

SoundArchiveContent SyntheticSounds::Make(int32_t soundCount, int32_t tuneCount)
{
    SoundArchiveContent content;
    for (int32_t i = 0; i < soundCount; i++) {
        content.pcSpeakerSounds.push_back(MakePcSpeakerSound(i));
        content.adlibSounds.push_back(MakeAdlibSound(i));
    }
    for (int32_t i = 0; i < tuneCount; i++)
        content.tunes.push_back(MakeTune(2 + i));
    return content;
}

SoundArchiveContent SyntheticSounds::FitTo(const AudioArchiveLayout& layout)
{
    const HuffmanEncoder coder(HuffmanEncoder::CopyDictionary(layout.huffmanDictionary));
    const int32_t n = layout.soundCount;
    // Room below zero is clamped to 0, so such a chunk fits nothing, not even an empty item.
    const auto fits = [&](uint32_t chunk, const std::vector<uint8_t>& expanded) {
        // A coded chunk is its 4-byte expanded size and the code.
        return 4 + coder.CodedSize(expanded) <=
               static_cast<uint64_t>(std::max<int64_t>(0, SoundArchiveWriter::ChunkRoom(layout, chunk)));
    };
    SoundArchiveContent content;
    for (int32_t i = 0; i < n; i++) {
        ForgePcSpeakerSound pc = MakePcSpeakerSound(i);
        // Trailing bytes are dropped one at a time. If even the empty sound is too large, nullopt
        // is stored, so sound i stays at index i.
        while (!pc.data.empty() && !fits(static_cast<uint32_t>(i), SoundArchiveWriter::ExpandPcSpeakerSound(pc)))
            pc.data.pop_back();
        if (fits(static_cast<uint32_t>(i), SoundArchiveWriter::ExpandPcSpeakerSound(pc)))
            content.pcSpeakerSounds.push_back(pc);
        else
            content.pcSpeakerSounds.push_back(std::nullopt);

        ForgeAdlibSound adlib = MakeAdlibSound(i);
        const uint32_t adlibChunk = static_cast<uint32_t>(n + i);
        while (!adlib.data.empty() && !fits(adlibChunk, SoundArchiveWriter::ExpandAdlibSound(adlib)))
            adlib.data.pop_back();
        if (fits(adlibChunk, SoundArchiveWriter::ExpandAdlibSound(adlib)))
            content.adlibSounds.push_back(adlib);
        else
            content.adlibSounds.push_back(std::nullopt);
    }
    const uint32_t tuneChunk = static_cast<uint32_t>(3 * n);
    // The tune chunk also needs a following offset. Unlike a sound, a tune that cannot fit is left
    // out rather than stored as nullopt.
    if (n > 0 && tuneChunk + 1 < layout.chunkOffsets->size()) {
        ForgeTune tune = MakeTune(2);
        while (!tune.events.empty() &&
               !fits(tuneChunk, SoundArchiveWriter::ExpandTune(tune, layout.musicHasExtendedHeader)))
            tune.events.pop_back();
        if (fits(tuneChunk, SoundArchiveWriter::ExpandTune(tune, layout.musicHasExtendedHeader)))
            content.tunes.push_back(tune);
    }
    return content;
}
