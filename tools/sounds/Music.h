#pragma once

#include <string>

// Writes the title and battle music into `folder`.
void WriteMusic(const std::string& folder);
