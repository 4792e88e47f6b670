#pragma once
#include "platform/Log.h"
#include "tests/support/RecordingRenderer.h"

#include <stdexcept>
#include <string>

// A fatal error on bad input is the correct outcome, not a finding: it throws this instead
// of ending the process.
struct FuzzFatal : std::runtime_error {
    explicit FuzzFatal(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void ThrowFuzzFatal(const FailureReport& failure) { throw FuzzFatal(failure.detail); }

// Runs `body` with fatal errors caught; the in-memory log is cleared so it does not grow
// over millions of inputs.
template <typename F> void RunFuzzInput(F&& body)
{
    Log::SetFatalHandler(&ThrowFuzzFatal);
    try {
        body();
    } catch (const FuzzFatal&) {
    }
    Log::Instance().ClearMessages();
}

// Keeps no pixels: reads the first and last byte it is handed (so the sanitizers see an
// upload buffer shorter than its size) and forgets them. Reading every byte would cost
// more than the readers under test.
class FuzzRenderer : public RecordingRenderer {
public:
    uint32_t GenerateTextureId() override { return ++lastId; }
    void LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t) override
    {
        const size_t size = static_cast<size_t>(width) * height * 4;
        if (size != 0)
            checksum = checksum + pixels[0] + pixels[size - 1];
    }
    uint32_t lastId = 0;
    volatile uint32_t checksum = 0;
};
