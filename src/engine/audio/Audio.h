#pragma once

// What all sounds share.
//
// Whether a sound plays, and how far it has got, follows the engine's real-time clock and never the sound device, so
// the game behaves the same with an AudioOutput and without one.
class Audio {
public:
    // While paused every sound stands still, and still counts as playing.
    static bool IsPaused();
    static void SetPaused(bool paused);

    // 0 to 1, on top of each source's own.
    static void SetVolume(float volume);

    // Moves the playing sounds on and tells the output what changed. The engine calls it at the end of each frame.
    static void EndFrame();
};
