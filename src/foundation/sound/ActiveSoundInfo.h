#pragma once

// The result of a play, by which it can be stopped or queried later. The default one stands for no sound, and every
// operation on it does nothing.
struct ActiveSoundInfo {
    static constexpr int NoSound = -1;

    float ClipLength = 0;  // seconds, with the start delay; -1 for a looping sound
    bool IsLooping = false;
    int SoundID = NoSound;
};
