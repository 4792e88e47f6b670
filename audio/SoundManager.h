#pragma once
#include <cstdint>

class AdlibSound;
class PCSpeakerSound;

// What the DOS games played, with their timing: one effect at a time on the PC speaker or
// on channel 0 of the AdLib chip, and AdLib music as timed register writes. It runs as the
// back end's timer service on the audio thread; the main thread drives it. A plain module
// over one module-level record.

// The item indices of the sound-mode setting.
enum class SoundMode : int32_t { Off = 0, PcSpeaker = 1, Adlib = 2 };
enum class MusicMode : int32_t { Off = 0, Adlib = 1 };

void StartSoundSystem();
void StopSoundSystem();

bool SetSoundMode(SoundMode mode);
// Adlib is granted only when the chip is present; returns whether the mode was granted.
bool SetMusicMode(MusicMode mode);
SoundMode GetSoundMode();
MusicMode GetMusicMode();

// A new effect replaces the one that plays at once. The sound must outlive its playing.
void StartPcSpeakerSound(const PCSpeakerSound& sound);
void StartAdlibSound(const AdlibSound& sound);
bool IsSoundEffectPlaying();

// Events of 4 bytes: register, value, u16 delay in timer ticks. The data must stay valid
// until the music stops; it loops until then.
void StartMusicStream(const uint8_t* events, uint32_t size);
void StopMusicStream();

void SoundTimerService();
