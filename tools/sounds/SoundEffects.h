#pragma once

#include <string>

// Writes every sound effect into `folder`.
void WriteSoundEffects(const std::string& folder);
