#pragma once

#include <string>

#include "engine/scene/Component.h"

class CameraController;

// Fills the viewer's scene with the markers of one level, and runs its camera.
class LevelView final : public Component {
public:
    static constexpr const char* Scene = "LevelBuilder";

    // `path` is a level file in the content. Throws a ContentError.
    static void Open(const std::string& path);

private:
    void Update() override;

    Ref<CameraController> camera;
};
