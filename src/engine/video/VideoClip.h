#pragma once

#include <string>

#include "engine/content/Node.h"

// An Ogg Theora file, with Vorbis sound or none. In content it is the file's path. Loading it checks the film's headers
// and its end, so that the content check finds a film that is missing, damaged or cut short. It is not opened until it
// is played; a film that fails then is an error of its player, which never keeps the game from going on.
struct VideoClip {
    std::string path;

    static VideoClip FromNode(const Node& node);
};
