#include "battle/planets/PlanetRingSettingsContainer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

void PlanetRingSettingsContainer::Settings::Declare(Fields& fields) {
    fields.Required("ringType", ringType);
    fields.Add("albedo", albedo);
    fields.Add("emission", emission);
}

void PlanetRingSettingsContainer::Declare(Fields& fields) { fields.Add("settings", settings); }

PlanetRingSettingsContainer::Settings PlanetRingSettingsContainer::GetSettings(PlanetRingType ringType) const {
    const auto entry = std::ranges::find(settings, ringType, &Settings::ringType);
    return entry != settings.end() ? *entry : Settings();
}
