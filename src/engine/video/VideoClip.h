#pragma once

#include <string>

#include "engine/content/Node.h"

// An Ogg Theora file, with Vorbis sound or none. In content it is the file's path. It is not opened until it is played,
// so a missing or damaged film is an error of its player and never keeps the game from starting.
struct VideoClip {
    std::string path;

    static VideoClip FromNode(const Node& node) { return {node.Text()}; }
};
