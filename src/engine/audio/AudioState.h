#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioListener;
class AudioSource;

// What the classes of this folder share for one run.
struct AudioState {
    static inline PerRun<AudioState> current;

    std::vector<AudioSource*> playing;
    std::vector<AudioListener*> listeners;       // the last one hears
    std::vector<Ref<AudioClip>> clipsToPrepare;  // loaded, and not yet seen by an output
    double lastFrameTime = 0;
    float volume = 1;
    bool isPaused = false;
};
