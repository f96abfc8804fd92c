/*
 * Keeps listeners in the order they were enabled; disabling the last hands hearing to the one
 * before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioState.h"

void AudioListener::OnEnabled() { AudioState::current->listeners.push_back(this); }

void AudioListener::OnDisabled() { std::erase(AudioState::current->listeners, this); }
