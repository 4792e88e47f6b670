#pragma once
#include <cstdint>
#include <memory>

// An AdLib effect on channel 0: an instrument, a block (octave) and one byte per effect
// step, 0 for key-off, b for the frequency number's low byte with the key on.
class AdlibSound {
public:
    static constexpr int InstrumentSize = 16;

    // Every field zero: loaded into channel 0 it silences the channel.
    AdlibSound() = default;
    // From an expanded chunk: u32 length, u16 priority, 16 instrument bytes, block, data.
    // A chunk of 23 bytes or fewer is an empty sound; a stored length past the chunk is cut.
    AdlibSound(const uint8_t* chunk, uint32_t size);

    uint32_t GetLength() const { return length; }
    uint16_t GetPriority() const { return priority; }
    const uint8_t* GetData() const { return data.get(); }
    uint8_t GetBlock() const { return block; }
    const uint8_t* GetInstrument() const { return instrument; }

    // Operator registers of channel 0, in the order the chunk stores them.
    uint8_t GetModulatorCharacter() const { return instrument[0]; }
    uint8_t GetCarrierCharacter() const { return instrument[1]; }
    uint8_t GetModulatorScale() const { return instrument[2]; }
    uint8_t GetCarrierScale() const { return instrument[3]; }
    uint8_t GetModulatorAttack() const { return instrument[4]; }
    uint8_t GetCarrierAttack() const { return instrument[5]; }
    uint8_t GetModulatorSustain() const { return instrument[6]; }
    uint8_t GetCarrierSustain() const { return instrument[7]; }
    uint8_t GetModulatorWave() const { return instrument[8]; }
    uint8_t GetCarrierWave() const { return instrument[9]; }

private:
    uint32_t length = 0;
    uint16_t priority = 0;
    uint8_t instrument[InstrumentSize] = {};
    uint8_t block = 0;
    std::unique_ptr<uint8_t[]> data;
};
