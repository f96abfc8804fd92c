#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/cutscenes/SubtitlesParser.h"

// The films have no voice, so their narration is typed into the picture, from their English subtitles.
class Captions {
public:
    explicit Captions(const std::string& film);

    void Show(double filmTime) const;

private:
    std::vector<VX::Cutscene::Subtitles::SubtitleEntry> lines;
    Ref<SceneObject> plate;
};
