#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Lets a new planet's atmosphere and ring grow out of it, and hides a dead one.
class PlanetAnimator final : public Component {
public:
    void Declare(Fields& fields) override;

    // Notes the sizes to grow to, so the planet must have its scale by now.
    void Initialize(bool planetHasRing);
    void AnimateIn();
    void HideImmediatellyAtmosphereAndRing();
    void HideImmediatelly();

private:
    Ref<SceneObject> planetSurface;
    Ref<SceneObject> atmosphere;
    Ref<SceneObject> ring;

    Vec3 atmosphereDefaultScale;
    Vec3 ringDefaultScale;
    Tween sequence;
    bool hasRing = false;
};
