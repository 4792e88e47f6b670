/*
 * Plays one effect at a time on the PC speaker or on channel 0 of the OPL chip, and loops AdLib
 * music as timed register writes, all kept in one module-level state record. The main thread
 * switches modes and starts and stops sounds, each under the audio lock. SoundTimerService is
 * called by the back end's timer and steps the music on every call. It steps effects on every
 * call, or on every fourth call while music runs. StartSoundSystem installs the service and resets
 * the chip; StopSoundSystem removes the service and silences the chip. Each of the two does
 * nothing when the system is already in that state.
 */
#include "audio/SoundManager.h"

#include "audio/AdlibSound.h"
#include "audio/AudioBackEnd.h"
#include "audio/PCSpeakerSound.h"
#include "platform/ByteReader.h"

namespace {
constexpr uint16_t EffectTimerDivisor = 8514; // about 140 Hz
// With music on, the timer runs four times faster and effects step every fourth call, so effects
// keep their 140 Hz.
constexpr uint16_t MusicTimerDivisor = 2128;  // about 560 Hz, four calls per effect step
constexpr uint32_t EventSize = 4;
constexpr int DivisorTableSize = 256;

// Shared by the main thread and the timer service; every function here that changes it takes the
// audio lock first.
struct SoundState {
    bool started = false;
    SoundMode soundMode = SoundMode::Off;
    MusicMode musicMode = MusicMode::Off;
    bool adlibPresent = false;

    // The next effect byte, or null when no speaker effect plays; it points into the sound's own
    // data.
    const uint8_t* pcSpeakerData = nullptr;
    uint32_t pcSpeakerBytesLeft = 0;
    uint8_t pcSpeakerLastByte = 0;

    const uint8_t* adlibData = nullptr;
    uint32_t adlibBytesLeft = 0;
    // The value written to 0xB0 for a nonzero step: the key-on bit plus the sound's block.
    uint8_t adlibKeyOnBlock = 0;

    bool musicPlaying = false;
    const uint8_t* musicStart = nullptr;
    const uint8_t* musicPosition = nullptr;
    uint16_t musicBytesLeft = 0;
    uint16_t musicLength = 0;
    uint32_t musicTick = 0;
    uint32_t nextEventTime = 0;

    // Starting at 1 makes the first effect step fall on the third call while music plays (the
    // counter goes 2, 3, then 4).
    uint32_t callCounter = 1;
    // Every byte value has an entry, so no effect byte can read past the table.
    uint16_t pcSpeakerDivisors[DivisorTableSize] = {};
};

// Constant-initialized, so the record is ready before any constructor runs.
constinit SoundState state;

// Built before the program's entry routine runs and kept for the whole run.
const AdlibSound& SilentInstrument()
{
    static const AdlibSound silent;
    return silent;
}

void Register(uint8_t reg, uint8_t value) { BE_ST_OPL2Write(reg, value); }

void ApplyTimerRateRule() { SetTimerRate(state.musicMode == MusicMode::Adlib ? MusicTimerDivisor : EffectTimerDivisor); }

// Offsets 0x20 to 0xE0 address channel 0's modulator operator; the same offsets with 3 added
// address its carrier.
void LoadAdlibInstrument(const AdlibSound& sound)
{
    Register(0x20, sound.GetModulatorCharacter());
    Register(0x40, sound.GetModulatorScale());
    Register(0x60, sound.GetModulatorAttack());
    Register(0x80, sound.GetModulatorSustain());
    Register(0xE0, sound.GetModulatorWave());
    Register(0x23, sound.GetCarrierCharacter());
    Register(0x43, sound.GetCarrierScale());
    Register(0x63, sound.GetCarrierAttack());
    Register(0x83, sound.GetCarrierSustain());
    Register(0xE3, sound.GetCarrierWave());
}

void StopCurrentEffect()
{
    if (state.soundMode == SoundMode::PcSpeaker) {
        state.pcSpeakerData = nullptr;
        SetPcSpeakerLevel(false);
    } else if (state.soundMode == SoundMode::Adlib) {
        state.adlibData = nullptr;
        Register(0xB0, 0);
    }
}

// In AdLib mode it also clears 0xBD and loads the silent instrument into channel 0; in every mode
// it ends by setting the mode Off.
void SwitchOffSoundEffects()
{
    if (state.soundMode == SoundMode::PcSpeaker) {
        state.pcSpeakerData = nullptr;
        SetPcSpeakerLevel(false);
    } else if (state.soundMode == SoundMode::Adlib) {
        Register(0xBD, 0);
        Register(0xB0, 0);
        LoadAdlibInstrument(SilentInstrument());
        state.adlibData = nullptr;
    }
    state.soundMode = SoundMode::Off;
}

void AdvancePcSpeakerSound()
{
    if (!state.pcSpeakerData)
        return;
    // A repeated byte leaves the speaker alone, so a held tone is not restarted. For example, byte
    // 100 gives divisor 6000, about 199 Hz.
    const uint8_t b = *state.pcSpeakerData++;
    if (b != state.pcSpeakerLastByte) {
        state.pcSpeakerLastByte = b;
        if (b == 0)
            SetPcSpeakerLevel(false);
        else
            StartPcSpeakerTone(state.pcSpeakerDivisors[b]);
    }
    if (--state.pcSpeakerBytesLeft == 0) {
        state.pcSpeakerData = nullptr;
        SetPcSpeakerLevel(false);
    }
}

void AdvanceAdlibSound()
{
    if (!state.adlibData)
        return;
    const uint8_t b = *state.adlibData++;
    if (b != 0) {
        Register(0xA0, b);
        Register(0xB0, state.adlibKeyOnBlock);
    } else {
        Register(0xB0, 0);
    }
    if (--state.adlibBytesLeft == 0) {
        state.adlibData = nullptr;
        Register(0xB0, 0);
    }
}

void AdvanceMusic()
{
    // Plays every event that is due. Each delay counts from the tick its event plays on, so a
    // delay of 0 plays the next event in the same tick.
    while (state.musicBytesLeft != 0 && state.nextEventTime <= state.musicTick) {
        const uint8_t* event = state.musicPosition;
        state.nextEventTime = state.musicTick + LoadU16LE(event + 2);
        state.musicPosition += EventSize;
        Register(event[0], event[1]);
        // The length is a multiple of 4, so this reaches exactly 0.
        state.musicBytesLeft = static_cast<uint16_t>(state.musicBytesLeft - EventSize);
    }
    state.musicTick++;
    // Rewinds once the last event is written, so the tune loops from its first event.
    if (state.musicBytesLeft == 0) {
        state.nextEventTime = 0;
        state.musicTick = 0;
        state.musicPosition = state.musicStart;
        state.musicBytesLeft = state.musicLength;
    }
}
}

void StartSoundSystem()
{
    AudioLockGuard guard;
    if (state.started)
        return;
    InstallTimerService(SoundTimerService);
    state.musicTick = 0;
    StopCurrentEffect();
    if (state.soundMode != SoundMode::Off)
        SwitchOffSoundEffects();
    ApplyTimerRateRule();
    state.musicMode = MusicMode::Off;
    SetTimerRate(EffectTimerDivisor);
    // Chip presence comes from IsOplActive. The writes then reset the timers, zero registers 0x01
    // to 0xF5, set 0x01 to 0x20 and clear 0x08.
    if (IsOplActive()) {
        Register(0x04, 0x60);
        Register(0x04, 0x80);
        Register(0x02, 0xFF);
        Register(0x04, 0x21);
        Register(0x04, 0x60);
        Register(0x04, 0x80);
        for (int reg = 0x01; reg <= 0xF5; reg++)
            Register(static_cast<uint8_t>(reg), 0);
        Register(0x01, 0x20);
        Register(0x08, 0x00);
        state.adlibPresent = true;
    } else {
        state.adlibPresent = false;
    }
    for (int i = 0; i < DivisorTableSize; i++)
        state.pcSpeakerDivisors[i] = static_cast<uint16_t>(60 * i);
    state.started = true;
}

void StopSoundSystem()
{
    AudioLockGuard guard;
    if (!state.started)
        return;
    RemoveTimerService();
    StopMusicStream();
    SwitchOffSoundEffects();
    // The chip is cleared only when music was on. The music mode itself is left unchanged.
    if (state.musicMode == MusicMode::Adlib) {
        Register(0xBD, 0);
        for (int reg = 0x01; reg <= 0xF4; reg++)
            Register(static_cast<uint8_t>(reg), 0);
    }
    SetTimerRate(0);
    state.started = false;
}

bool SetSoundMode(SoundMode mode)
{
    AudioLockGuard guard;
    // The current effect stops even when the mode stays the same, and the function always returns
    // true.
    StopCurrentEffect();
    if (mode != state.soundMode) {
        SwitchOffSoundEffects();
        state.soundMode = mode;
        if (mode == SoundMode::Adlib) {
            Register(0xBD, 0);
            LoadAdlibInstrument(SilentInstrument());
        }
    }
    ApplyTimerRateRule();
    return true;
}

bool SetMusicMode(MusicMode mode)
{
    AudioLockGuard guard;
    bool granted = false;
    // A refused request leaves the mode unchanged; for example, Adlib without the chip returns
    // false.
    if (mode == MusicMode::Off || (mode == MusicMode::Adlib && state.adlibPresent)) {
        state.musicMode = mode;
        granted = true;
    }
    ApplyTimerRateRule();
    return granted;
}

SoundMode GetSoundMode() { return state.soundMode; }

MusicMode GetMusicMode() { return state.musicMode; }

void StartPcSpeakerSound(const PCSpeakerSound& sound)
{
    AudioLockGuard guard;
    // Any first byte other than 255 differs from this value and so programs the speaker on the
    // first step.
    state.pcSpeakerLastByte = 255;
    state.pcSpeakerBytesLeft = sound.GetLength();
    state.pcSpeakerData = sound.GetData();
    // Without a device no tick would ever end the effect, and an empty one has no step:
    // both end at once instead of playing forever.
    if (state.pcSpeakerBytesLeft == 0 || !state.pcSpeakerData || !IsAudioDeviceOpen()) {
        state.pcSpeakerData = nullptr;
        state.pcSpeakerBytesLeft = 0;
        SetPcSpeakerLevel(false);
    }
}

void StartAdlibSound(const AdlibSound& sound)
{
    AudioLockGuard guard;
    state.adlibData = nullptr;
    Register(0xB0, 0);
    state.adlibBytesLeft = sound.GetLength();
    state.adlibData = sound.GetData();
    // The key-on bit 0x20 plus the block in bits 2 to 4: block 3 gives 0x2C, and block 9 wraps to
    // 1 and gives 0x24.
    state.adlibKeyOnBlock = static_cast<uint8_t>(0x20 + 4 * (sound.GetBlock() % 8));
    LoadAdlibInstrument(sound);
    if (state.adlibBytesLeft == 0 || !state.adlibData || !IsAudioDeviceOpen()) {
        state.adlibData = nullptr;
        state.adlibBytesLeft = 0;
    }
}

bool IsSoundEffectPlaying()
{
    AudioLockGuard guard;
    if (state.soundMode == SoundMode::PcSpeaker)
        return state.pcSpeakerData != nullptr;
    if (state.soundMode == SoundMode::Adlib)
        return state.adlibData != nullptr;
    return false;
}

void StartMusicStream(const uint8_t* events, uint32_t size)
{
    AudioLockGuard guard;
    StopMusicStream();
    // Whole events only: a remainder shorter than an event is never read.
    const uint32_t length = (size > 0xFFFF ? 0xFFFF : size) / EventSize * EventSize;
    // A size of 70001 is capped to 65535 and rounded down to 65532. A size of 3 gives 0, so
    // nothing starts, though the old music has already been stopped.
    if (state.musicMode != MusicMode::Adlib || !events || length == 0)
        return;
    state.musicStart = events;
    state.musicPosition = events;
    state.musicBytesLeft = static_cast<uint16_t>(length);
    state.musicLength = static_cast<uint16_t>(length);
    state.nextEventTime = 0;
    state.musicTick = 0;
    state.musicPlaying = true;
}

void StopMusicStream()
{
    AudioLockGuard guard;
    // Notes keep sounding after the music mode went Off until the music is stopped, so the
    // key-offs are written whatever the mode (they do nothing without the chip).
    Register(0xBD, 0);
    // Channel 0 (0xB0) is skipped, so an AdLib effect keeps sounding. The read position is kept,
    // and the next start rewinds it.
    for (int reg = 0xB1; reg <= 0xBA; reg++)
        Register(static_cast<uint8_t>(reg), 0);
    state.musicPlaying = false;
}

void SoundTimerService()
{
    AudioLockGuard guard;
    // While music runs, the timer is fast: music steps on every call and effects on every fourth.
    // Without music, every call steps the effect.
    if (state.musicMode == MusicMode::Adlib) {
        if (state.musicPlaying)
            AdvanceMusic();
        state.callCounter++;
        if (state.callCounter % 4 != 0)
            return;
    } else {
        state.callCounter++;
    }
    if (state.soundMode == SoundMode::PcSpeaker)
        AdvancePcSpeakerSound();
    else if (state.soundMode == SoundMode::Adlib)
        AdvanceAdlibSound();
}
