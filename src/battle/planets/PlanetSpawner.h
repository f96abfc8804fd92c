#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PlanetData;
class Renderer;

// The shell that dissolves in where a planet is about to be, and dissolves away again to reveal it.
class PlanetSpawner final : public Component {
public:
    static constexpr float AnimationPeriod = 2.6f;  // seconds to appear, and again to disappear
    static constexpr float AnimationDelay = 0.3f;   // seconds between one spawner and the next

    Event<bool, PlanetSpawner*> OnAnimated;  // true when it has appeared, false when it has disappeared

    void Declare(Fields& fields) override;

    void Initialize(PlanetData* planetData);
    void Animate(bool animateIn, int delayMultiplier);
    void HideImmediately();
    void RaiseOnAnimated(bool animatedIn) { OnAnimated(animatedIn, this); }
    void Dispose();

    PlanetData* Data() const { return data; }

private:
    void SetProgress(float progress);

    Ref<Renderer> shell;

    Ref<PlanetData> data;
    Tween sequence;
};
