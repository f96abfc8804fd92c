#pragma once

#include "engine/scene/Component.h"

// Keeps its object in the main camera's pose, so that effects below it hold their place on the screen.
class CameraAnchor final : public Component {
private:
    void LateUpdate() override;
};
