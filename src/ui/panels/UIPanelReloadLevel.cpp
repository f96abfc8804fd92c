/*
 * Puts a single reload button on an edge slider, logs its clicks and passes them on, and can run a
 * reload while the button is out of sight.
 */
#include "ui/panels/UIPanelReloadLevel.h"

#include "engine/content/Fields.h"
#include "framework/adapters/VXAnalytics.h"
#include "ui/buttons/UIPanelButton.h"

namespace {

constexpr float SecondsUntilControlsReturn = 0.9f;

}  // namespace

void UIPanelReloadLevel::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Required("_button", _button);
}

void UIPanelReloadLevel::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    _button.Initialize(soundPlayer);
    _button.Button()->AddButtonOnClickEvent(this, [this] {
        VXAnalytics::LogQuickBattleReloadLevelButtonClickedEvent();
        OnButtonClicked();
    });
}

void UIPanelReloadLevel::Dispose() {
    UIPanel::Dispose();
    _button.Dispose();
}

void UIPanelReloadLevel::ToggleButtonForReloadLevel(Tween::Callback onReloadShouldHappen, Tween::Callback onComplete) {
    // The reload waits for the slide to end, and the 0.9 seconds count from when it returns. Both
    // callbacks are moved into the lambda because they are needed after this call is over. The
    // reload is called without a test, so it must not be empty.
    ToggleButton(false, [this, reload = std::move(onReloadShouldHappen), onComplete = std::move(onComplete)] {
        reload();
        _button.WaitOutOfSight(SecondsUntilControlsReturn, onComplete);
    });
}
