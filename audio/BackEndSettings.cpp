/*
 * Keeps the back end's table of named settings and one shared config. ApplyBackEndDefaults walks
 * the table and writes each default into the config field that the entry's member pointer names.
 */
#include "audio/BackEndSettings.h"

namespace {
const char* const BooleanChoices[] = {"false", "true"};

// Choice defaults are indices into BooleanChoices, so 1 picks "true".
const BackEndSetting Settings[] = {
    {"sndsamplerate", BackEndSettingKind::Integer, &BackEndConfig::sndSampleRate, 48000, 1, 2147483647, nullptr, 0},
    {"sndsubsystem", BackEndSettingKind::Choice, &BackEndConfig::sndSubsystem, 1, 0, 1, BooleanChoices, 2},
    {"oplemulation", BackEndSettingKind::Choice, &BackEndConfig::oplEmulation, 1, 0, 1, BooleanChoices, 2},
    {"pcspkvol", BackEndSettingKind::Integer, &BackEndConfig::pcSpeakerVolume, 15, 0, 15, nullptr, 0},
    {"oplvol", BackEndSettingKind::Integer, &BackEndConfig::oplVolume, 15, 0, 15, nullptr, 0},
};
}

const BackEndSetting* GetBackEndSettings(int32_t& count)
{
    count = static_cast<int32_t>(sizeof(Settings) / sizeof(Settings[0]));
    return Settings;
}

BackEndConfig& GetBackEndConfig()
{
    // Built on the first call and shared by every caller.
    static BackEndConfig config;
    return config;
}

void ApplyBackEndDefaults()
{
    BackEndConfig& config = GetBackEndConfig();
    for (const BackEndSetting& setting : Settings)
        config.*setting.target = setting.defaultValue;
}
