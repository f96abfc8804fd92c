/*
 * Gives the tutorial steps their shared settings and the making, wording and removal of hints.
 * MakeOnScreenText has to come before SetOnScreenText, which writes to the hint it creates.
 */
#include "flow/tutorials/ITutorial.h"

#include <utility>

#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "foundation/settings/SettingsConnector.h"

const TutorialSettings& ITutorial::Settings() { return *SettingsConnector::Instance()->TutorialSettings(); }

void ITutorial::MakeOnScreenText(std::string_view message) {
    onScreenText = MakeHint(Settings().TutorialOnScreenText());
    SetOnScreenText(message);
}

void ITutorial::SetOnScreenText(std::string_view message) {
    onScreenText->SetText(TutorialTexts::GetLocalizedMessage(message));
}

void ITutorial::DestroyHints() {
    // Empties the list before the loop, so a second call finds nothing to destroy.
    for (TutorialObject* hint : std::exchange(hints, {})) {
        // A step may have destroyed a hint itself, as the scaling step does halfway.
        if (!hint) continue;
        hint->Dispose();
        hint->Object()->Destroy();
    }
}
