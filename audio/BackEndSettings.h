#pragma once
#include <cstdint>

// The audio back end's own named defaults. ApplyBackEndDefaults copies each default into
// its target; nothing else writes the targets, so they are constants of the running program.
struct BackEndConfig {
    int32_t sndSampleRate = 0;
    int32_t sndSubsystem = 0;  // index into {"false", "true"}
    int32_t oplEmulation = 0;  // index into {"false", "true"}
    int32_t pcSpeakerVolume = 0;
    int32_t oplVolume = 0;
};

enum class BackEndSettingKind { Integer, Choice };

struct BackEndSetting {
    const char* name;
    BackEndSettingKind kind;
    int32_t BackEndConfig::*target;
    // Integer: the default value. Choice: the index of the default among the choices.
    int32_t defaultValue;
    int32_t minimum;
    int32_t maximum;
    const char* const* choices;
    int32_t choiceCount;
};

const BackEndSetting* GetBackEndSettings(int32_t& count);
BackEndConfig& GetBackEndConfig();
void ApplyBackEndDefaults();
