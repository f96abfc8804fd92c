/*
 * Finds the template of a decoration type in a list read from content, and has the loading check
 * that every type except None leads to one.
 */
#include "levels/decorations/DecorationPrefabSettingsContainer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "levels/decorations/Decoration.h"

void DecorationPrefabSettingsContainer::DecorationPrefabSettings::Declare(Fields& fields) {
    fields.Required("DecorationType", DecorationType);
    fields.Add("Decoration", Decoration);
}

void DecorationPrefabSettingsContainer::Declare(Fields& fields) {
    fields.Add("decorationPrefabSettings", decorationPrefabSettings);
    // An empty string means that nothing is wrong. The search stops at the first type without a
    // template, so several gaps are reported one at a time.
    fields.Check("decorationPrefabSettings", [this]() -> std::string {
        for (const DecorationType type : EnumValues<DecorationType>()) {
            if (type != DecorationType::None && !GetDecorationPrefab(type))
                return std::string(EnumName(type)) + " has no template";
        }
        return {};
    });
}

Template<Decoration> DecorationPrefabSettingsContainer::GetDecorationPrefab(DecorationType decorationType) const {
    const auto entry =
        std::ranges::find(decorationPrefabSettings, decorationType, &DecorationPrefabSettings::DecorationType);
    // The result is also empty when the entry exists but names no template, so the check above
    // covers both cases.
    return entry == decorationPrefabSettings.end() ? Template<Decoration>() : entry->Decoration;
}
