#pragma once

#include "engine/scene/Component.h"

class PlanetInfoOutline;
class PlanetInfoProgressTracker;
class PlanetInfoScalar;

// The display around a planet: the progress tracker, the selection rim, and the zoom icon that takes the tracker's
// place while the player chooses a planet to look at. It hangs under the planet's billboard, and so faces the camera.
class PlanetInfo final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize(float planetScale);
    void Execute();

    // While they are off, neither the tracker nor the zoom icon shows, in zoom mode or out of it.
    void ToggleRenderers(bool areEnabled);
    void ToggleZoomIcon(bool show);

    PlanetInfoOutline* Outline() const { return outline; }
    PlanetInfoProgressTracker* ProgressTracker() const { return progressTracker; }
    PlanetInfoScalar* Scalar() const { return scalar; }

private:
    void RefreshVisibility();

    Ref<PlanetInfoScalar> scalar;
    Ref<PlanetInfoOutline> outline;
    Ref<PlanetInfoProgressTracker> progressTracker;
    Ref<SceneObject> zoomIcon;

    bool areRenderersEnabled = true;
    bool isZoomMode = false;
};
