#pragma once

#include "engine/scene/SceneObject.h"

// The root of a world that stands on a real surface. A drag can lift it off that surface, but only so far.
class ARWorldContainer final : public Component {
public:
    void OnWorldPlacedOnSurface(Vec3 worldPosition, float maxHeightDistanceFromSurface) {
        Object()->SetPosition(worldPosition);
        arWorldOriginY = worldPosition.y;
        arWorldMaxYFromOrigin = worldPosition.y + maxHeightDistanceFromSurface;
    }

    // Only the height follows. Returns the new position.
    Vec3 UpdatePositionOnDrag(Vec3 touchWorldPos) {
        Vec3 position = Object()->Position();
        position.y = Math::Clamp(touchWorldPos.y, arWorldOriginY, arWorldMaxYFromOrigin);
        Object()->SetPosition(position);
        return position;
    }

private:
    float arWorldOriginY = 0;
    float arWorldMaxYFromOrigin = 0;  // despite its name, a height in the world
};
