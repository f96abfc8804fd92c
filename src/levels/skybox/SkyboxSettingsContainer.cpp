/*
 * Maps each sky to its cube map by a linear search through the declared entries. The same lookup
 * serves the check on those entries.
 */
#include "levels/skybox/SkyboxSettingsContainer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

void SkyboxSettingsContainer::SkyboxSettings::Declare(Fields& fields) {
    fields.Required("skyboxType", SkyboxType);
    fields.Add("skyboxCubemap", SkyboxCubemap);
}

void SkyboxSettingsContainer::Declare(Fields& fields) {
    fields.Add("skyboxSettings", skyboxSettings);
    // An entry without a cube map counts as missing, because the lookup returns null in both
    // cases. None needs no entry.
    const auto isCovered = [this](SkyboxType type) { return type == SkyboxType::None || GetSkyboxCubemap(type); };
    fields.Check(
        "skyboxSettings", [=] { return std::ranges::all_of(EnumValues<SkyboxType>(), isCovered); },
        "needs an entry for every sky");
}

std::shared_ptr<Texture> SkyboxSettingsContainer::GetSkyboxCubemap(SkyboxType skyboxType) const {
    const auto entry = std::ranges::find(skyboxSettings, skyboxType, &SkyboxSettings::SkyboxType);
    return entry != skyboxSettings.end() ? entry->SkyboxCubemap : nullptr;
}
