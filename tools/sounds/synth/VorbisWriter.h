#pragma once

#include <string>
#include <vector>

#include "synth/Dsp.h"

namespace Synth {

// Encodes channels of equal length as an Ogg Vorbis file. Throws std::runtime_error when that fails.
void WriteVorbis(const std::string& path, const std::vector<Signal>& channels, float quality);

}  // namespace Synth
