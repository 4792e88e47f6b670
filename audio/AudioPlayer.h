#pragma once
#include <cstdint>

class AudioArchive;

// What the game and the menus use to play sounds by index and to start and stop music.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioArchive* archive) : archive(archive) {}

    // The AdLib or PC-speaker sound of the index, by the sound manager's current mode; it
    // replaces any sound that plays. Nothing when the mode is Off or the archive has none.
    void Play(uint16_t index);
    bool IsPlaying() const;
    // Starts only while the music mode is AdLib.
    void StartMusic(uint16_t index);
    void StopMusic();

private:
    AudioArchive* archive;
};
