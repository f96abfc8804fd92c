/*
 * Looks up the settings of a ring type, then shows the ring with their textures or hides it.
 */
#include "battle/planets/PlanetRing.h"

#include "battle/planets/PlanetRingSettingsContainer.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "foundation/settings/SettingsConnector.h"

void PlanetRing::Declare(Fields& fields) { fields.Add("ringRenderer", ringRenderer); }

void PlanetRing::SetType(PlanetRingType ringType) {
    const auto settings = SettingsConnector::Instance()->PlanetRingSettingsContainer()->GetSettings(ringType);
    // A type without an entry comes back as None, so its ring is hidden just as for None itself.
    ringRenderer->SetEnabled(settings.ringType != PlanetRingType::None);
    if (!ringRenderer->IsEnabled()) return;

    ringRenderer->Properties().SetTexture("_BaseMap", settings.albedo);
    ringRenderer->Properties().SetTexture("_EmissionMap", settings.emission);
}
