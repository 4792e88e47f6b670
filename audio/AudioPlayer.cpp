/*
 * Passes the player's requests to the sound manager. Play fetches the effect that suits the
 * current sound mode from the archive. Music goes to the stream, whose own check on the music mode
 * decides whether it plays.
 */
#include "audio/AudioPlayer.h"

#include "audio/AudioArchive.h"
#include "audio/SoundManager.h"

void AudioPlayer::Play(uint16_t index)
{
    switch (GetSoundMode()) {
    case SoundMode::Adlib:
        if (const AdlibSound* sound = archive->GetAdlibSound(index))
            StartAdlibSound(*sound);
        break;
    case SoundMode::PcSpeaker:
        if (const PCSpeakerSound* sound = archive->GetPcSpeakerSound(index))
            StartPcSpeakerSound(*sound);
        break;
    case SoundMode::Off:
        break;
    }
}

bool AudioPlayer::IsPlaying() const { return IsSoundEffectPlaying(); }

void AudioPlayer::StartMusic(uint16_t index)
{
    if (const DataChunk* tune = archive->GetMusic(index))
        StartMusicStream(tune->GetChunk(), tune->GetSize());
}

void AudioPlayer::StopMusic() { StopMusicStream(); }
