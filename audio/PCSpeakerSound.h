#pragma once
#include <cstdint>
#include <memory>

// A PC-speaker effect: one byte per effect step, 0 for silence, b for the tone of timer
// divisor 60 x b.
class PCSpeakerSound {
public:
    // From an expanded chunk: u32 length, u16 priority, then the data. A chunk of 6 bytes
    // or fewer is an empty sound; a stored length past the chunk is cut to it.
    PCSpeakerSound(const uint8_t* chunk, uint32_t size);

    uint32_t GetLength() const { return length; }
    uint16_t GetPriority() const { return priority; }
    const uint8_t* GetData() const { return data.get(); }

private:
    uint32_t length = 0;
    uint16_t priority = 0;
    std::unique_ptr<uint8_t[]> data;
};
