/*
 * Adds a switch for the title's content to the common panel manager, and brings the safe area
 * scalers up to date during Initialize.
 */
#include "flow/title/TitleScreenUIPanelManager.h"

#include "engine/content/Fields.h"
#include "foundation/utilities/SafeAreaScaler.h"

void TitleScreenUIPanelManager::Declare(Fields& fields) {
    UIPanelManager::Declare(fields);
    fields.Add("titleScreenContent", titleScreenContent);
}

void TitleScreenUIPanelManager::Initialize() {
    UIPanelManager::Initialize();
    // Inactive children are included, so a panel that is still hidden is scaled before it is first
    // shown.
    Object()->ForEachInChildren<SafeAreaScaler>(Inactive::Include,
                                                [](SafeAreaScaler* scaler) { scaler->ForceUpdate(); });
}

void TitleScreenUIPanelManager::ToggleTitleScreenContent(bool toggle) { titleScreenContent->SetActive(toggle); }
