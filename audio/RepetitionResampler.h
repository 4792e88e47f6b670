#pragma once
#include <cstdint>
#include <vector>

// Converts a source stream to the output rate by repeating or dropping whole samples, as
// the mixer does for the FM chip's 49716 Hz stream. Entry i of the table says how often
// source sample i of each second appears in the output.
class RepetitionResampler {
public:
    struct Result {
        uint32_t consumed;
        uint32_t produced;
    };

    // The table is built here, before the audio thread starts; Resample never allocates.
    void Reset(uint32_t outputRate, uint32_t sourceRate);

    // Takes at most `available` samples from `source` and writes at most `wanted` samples.
    Result Resample(const int16_t* source, uint32_t available, int16_t* output, uint32_t wanted);

private:
    std::vector<uint32_t> table;
    uint32_t index = 0;
    uint32_t repeatsPending = 0;
    int16_t pendingSample = 0;
};

// Entry i = floor((i + 1) * out / src) - floor(i * out / src), one entry per source sample
// of one second.
std::vector<uint32_t> BuildRepeatTable(uint32_t outputRate, uint32_t sourceRate);
