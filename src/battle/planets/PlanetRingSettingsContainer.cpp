/*
 * Finds the textures for a type of ring in a list read from content, and checks that every type
 * but None has an entry there.
 */
#include "battle/planets/PlanetRingSettingsContainer.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

void PlanetRingSettingsContainer::Settings::Declare(Fields& fields) {
    fields.Required("ringType", ringType);
    fields.Add("albedo", albedo);
    fields.Add("emission", emission);
}

void PlanetRingSettingsContainer::Declare(Fields& fields) {
    fields.Add("settings", settings);
    // Quick battles draw from every ring.
    fields.Check("settings", [this]() -> std::string {
        for (const PlanetRingType ring : EnumValues<PlanetRingType>()) {
            // A failed lookup gives an entry of type None, so comparing the types reveals the gap.
            if (ring != PlanetRingType::None && GetSettings(ring).ringType != ring)
                return fmt::format("{} has no textures, but quick battles draw from every ring", EnumName(ring));
        }
        return {};
    });
}

// Returns a copy of the entry, which shares its textures with the original.
PlanetRingSettingsContainer::Settings PlanetRingSettingsContainer::GetSettings(PlanetRingType ringType) const {
    const auto entry = std::ranges::find(settings, ringType, &Settings::ringType);
    return entry != settings.end() ? *entry : Settings();
}
