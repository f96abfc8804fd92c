/*
 * Gives the mode cards their fades, their lock and, for one kind, a watch on the AR session. A tap
 * passes the lock before it becomes OnCardSelected, and the lock's state is simply whether its
 * object is active. A card's text and graphics are faded through one shared tween, so each new
 * fade replaces the one before it.
 */
#include "ui/title/UIPanelGameModeSelectionCard.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "flow/ar/ARSupportChecker.h"
#include "foundation/sound/SoundNames.h"
#include "framework/haptics/HapticManager.h"
#include "platform/Device.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelSoundPlayer.h"
#include "ui/framework/UITween.h"

using namespace ZQ::Haptics;

namespace {

constexpr Vec3 ShakeDegrees{0, 0, 30};
constexpr float ShakeSeconds = 1.2f;
constexpr int ShakeVibrato = 5;
constexpr float ShakeElasticity = 0.6f;

}  // namespace

void UIPanelGameModeSelectionCardLock::Declare(Fields& fields) { fields.Add("_lockIcon", _lockIcon); }

bool UIPanelGameModeSelectionCardLock::IsLocked() const { return Object()->IsActiveSelf(); }

void UIPanelGameModeSelectionCardLock::ToggleLock(bool isLocked) { Object()->SetActive(isLocked); }

void UIPanelGameModeSelectionCardLock::ShakeLock() {
    // Puts the icon upright first, so quick taps don't start a new punch from a tilted angle.
    StopShaking();
    _lockTween = Tween::PunchRotation(this, _lockIcon, ShakeDegrees, ShakeSeconds, ShakeVibrato, ShakeElasticity);
}

void UIPanelGameModeSelectionCardLock::StopShaking() {
    _lockTween.Kill();
    _lockIcon->SetLocalEulerAngles(Vec3(0));
}

void UIPanelGameModeSelectionCard::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("cardText", cardText);
    fields.Optional("_lock", _lock);
}

void UIPanelGameModeSelectionCard::Initialize() {
    ToggleButtonInteractable(false);
    // Must come before Record: the text is then stored at alpha 0, which is why ResetCardVisuals
    // leaves it hidden until FadeInText.
    cardText->SetAlpha(0);
    graphicAlphaDictionary.Record(Object()->GetAllInChildren<Graphic>(Inactive::Include));
}

void UIPanelGameModeSelectionCard::Dispose() {
    UIPanelButton::Dispose();
    sequence.Kill();
}

void UIPanelGameModeSelectionCard::FadeInText(float duration) {
    // A fade-out still running would otherwise work against this one.
    sequence.Kill();
    sequence = UITween::Fade(this, cardText, 1, duration);
}

void UIPanelGameModeSelectionCard::FadeOutCard(float hideDuration) {
    sequence.Kill();
    sequence = graphicAlphaDictionary.Fade(this, false, hideDuration);
}

void UIPanelGameModeSelectionCard::OnButtonClicked() {
    // A card without a lock counts as open. The early return skips the base handler as well as the
    // event.
    if (_lock && _lock->IsLocked()) {
        _lock->ShakeLock();
        buttonSoundPlayer->PlayUISound(SoundNames_UI::TapLock, true);
        HapticManager::Notification(NotificationFeedback::Error);
        return;
    }
    UIPanelButton::OnButtonClicked();
    OnCardSelected();
}

void UIPanelGameModeSelectionCardAR::Declare(Fields& fields) {
    UIPanelGameModeSelectionCard::Declare(fields);
    fields.Add("_uiPopupPanel", _uiPopupPanel);
}

void UIPanelGameModeSelectionCardAR::Initialize() {
    UIPanelGameModeSelectionCard::Initialize();
    // With any other state currentState stays None, so the first report of a state that isn't
    // Ready counts as a change and opens the notice.
    if (ARSupportChecker::CurrentARSessionState() == ARSessionState::Ready ||
        Device::Identity() == PlatformIdentity::Editor) {
        currentState = ARSessionState::Ready;
    }
    ARSupportChecker::OnARSessionStateChanged.Add(this, &UIPanelGameModeSelectionCardAR::ARStateChanged);
}

void UIPanelGameModeSelectionCardAR::Dispose() {
    UIPanelGameModeSelectionCard::Dispose();
    ARSupportChecker::OnARSessionStateChanged.RemoveAll(this);
}

// The player may have been away to install the system's AR software.
void UIPanelGameModeSelectionCardAR::OnFocusChanged(bool focused) {
    if (focused) ARSupportChecker::TryCheckARSupport();
}

void UIPanelGameModeSelectionCardAR::ARStateChanged(ARSessionState state) {
    // Repeats of a state are dropped, so the notice isn't opened twice for the same one. Going
    // from None to Ready is stored without a notice.
    if (state == currentState) return;

    currentState = state;
    if (state != ARSessionState::Ready) _uiPopupPanel->ShowPanel(false);
}
