/*
 * Shows the frame rate in an overlay made from a template on demand and destroyed when hidden;
 * `instance` holds the one that is showing.
 */
#include "foundation/utilities/FPSCounterOverlay.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace {

const TemplateName<FPSCounterOverlay> OverlayTemplate{"templates/FPSCounterOverlay.yaml"};

}  // namespace

void FPSCounterOverlay::SetVisible(bool visible) {
    // Showing it twice would otherwise lose hold of the first overlay.
    if (visible == IsVisible()) return;
    if (visible) {
        instance = OverlayTemplate.Load().Instantiate();
        Scenes::KeepAcrossLoads(instance->Object());
    } else {
        instance->Object()->Destroy();
        instance = nullptr;
    }
}

void FPSCounterOverlay::Declare(Fields& fields) { fields.Add("text", text); }

void FPSCounterOverlay::Update() {
    // Two frames of 0.25 s complete the interval and give "FPS: 4.00".
    if (const auto rate = meter.CountFrame(UpdateInterval, Time::UnscaledDeltaTime())) {
        text->SetText(fmt::format("FPS: {:.2f}", *rate));
    }
}
