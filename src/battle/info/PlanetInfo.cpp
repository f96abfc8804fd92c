/*
 * Composes a planet's display from its parts and forwards set-up and per-frame work to them. Both
 * toggles store a flag and let RefreshVisibility work out what shows, so they can be called in
 * either order.
 */
#include "battle/info/PlanetInfo.h"

#include "battle/info/PlanetInfoOutline.h"
#include "battle/info/PlanetInfoProgressTracker.h"
#include "battle/info/PlanetInfoScalar.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

void PlanetInfo::Declare(Fields& fields) {
    fields.Add("scalar", scalar);
    fields.Add("outline", outline);
    fields.Add("progressTracker", progressTracker);
    fields.Add("zoomIcon", zoomIcon);
}

void PlanetInfo::Initialize(float planetScale) {
    scalar->Initialize(planetScale);
    outline->Initialize();
    progressTracker->Initialize();
    RefreshVisibility();
}

void PlanetInfo::Execute() {
    progressTracker->Execute();
    // Without a main camera the scale is left as it was.
    if (const Camera* camera = Camera::Main()) scalar->KeepLegible(*camera);
}

void PlanetInfo::ToggleRenderers(bool areEnabled) {
    areRenderersEnabled = areEnabled;
    RefreshVisibility();
}

void PlanetInfo::ToggleZoomIcon(bool show) {
    isZoomMode = show;
    RefreshVisibility();
}

void PlanetInfo::RefreshVisibility() {
    // Zoom mode is remembered while the renderers are off: if it is turned on then, the icon
    // appears once they are back.
    zoomIcon->SetActive(areRenderersEnabled && isZoomMode);
    progressTracker->ToggleVisibility(areRenderersEnabled && !isZoomMode);
}
