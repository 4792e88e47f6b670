#pragma once
#include <cstdint>

class AudioArchive;

// What the game and the menus use to play sounds by index and to start and stop music. Its
// operations are virtual so that tests of the running game can hear what it asks for.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioArchive* archive) : archive(archive) {}
    virtual ~AudioPlayer() = default;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // The AdLib or PC-speaker sound of the index, by the sound manager's current mode; it
    // replaces any sound that plays. Nothing when the mode is Off or the archive has none.
    virtual void Play(uint16_t index);
    virtual bool IsPlaying() const;
    // Starts only while the music mode is AdLib.
    virtual void StartMusic(uint16_t index);
    virtual void StopMusic();

private:
    AudioArchive* archive;
};
