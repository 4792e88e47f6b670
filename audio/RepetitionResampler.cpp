#include "audio/RepetitionResampler.h"

std::vector<uint32_t> BuildRepeatTable(uint32_t outputRate, uint32_t sourceRate)
{
    std::vector<uint32_t> table(sourceRate);
    for (uint64_t i = 0; i < sourceRate; i++)
        table[i] = static_cast<uint32_t>((i + 1) * outputRate / sourceRate - i * outputRate / sourceRate);
    return table;
}

void RepetitionResampler::Reset(uint32_t outputRate, uint32_t sourceRate)
{
    table = BuildRepeatTable(outputRate, sourceRate);
    index = 0;
    repeatsPending = 0;
    pendingSample = 0;
}

RepetitionResampler::Result RepetitionResampler::Resample(const int16_t* source, uint32_t available, int16_t* output,
                                                          uint32_t wanted)
{
    Result result{0, 0};
    if (table.empty())
        return result;
    // The repeats of the last sample taken are written in the same call when there is
    // room, so a pass that has consumed everything has also produced everything it can.
    while (result.produced < wanted) {
        if (repeatsPending > 0) {
            output[result.produced++] = pendingSample;
            repeatsPending--;
            continue;
        }
        if (result.consumed == available)
            break;
        pendingSample = source[result.consumed++];
        repeatsPending = table[index];
        index = index + 1 == table.size() ? 0 : index + 1;
    }
    return result;
}
