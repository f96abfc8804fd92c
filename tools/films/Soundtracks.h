#pragma once

#include <string_view>

#include "synth/Track.h"

// The music and noises of the film with that name. Throws std::invalid_argument when it has none.
Synth::Track MakeSoundtrack(std::string_view film, double seconds);
