#include "foundation/settings/SettingsConnector.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "foundation/settings/GlobalSettings.h"

SettingsConnector* SettingsConnector::Instance() {
    static Ref<SettingsConnector> instance;
    if (!instance) instance = Scenes::Find<SettingsConnector>();
    return instance;
}

void SettingsConnector::Declare(Fields& fields) {
    fields.Add("globalGameSettings", globalGameSettings);
    // The battle

    // Levels and game flow
}
