#pragma once

#include "platform/ARService.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/effects/AuthoredAlphas.h"

class Text;
class UIPanel;

// Locks its card for as long as its object is active.
class UIPanelGameModeSelectionCardLock final : public Component {
public:
    void Declare(Fields& fields) override;

    bool IsLocked() const;
    void ToggleLock(bool isLocked);
    void ShakeLock();

private:
    void OnDisabled() override { StopShaking(); }
    void StopShaking();

    Ref<SceneObject> _lockIcon;
    Tween _lockTween;
};

// The button of one game mode. While it is locked, a tap only rattles the lock.
class UIPanelGameModeSelectionCard : public UIPanelButton {
public:
    Event<> OnCardSelected;

    void Declare(Fields& fields) override;
    using UIPanelButton::Initialize;
    // Follows the button's own Initialize.
    virtual void Initialize();
    void Dispose() override;

    UIPanelGameModeSelectionCardLock* Lock() const { return _lock; }

    // Gives the card its authored look, without its text.
    void ResetCardVisuals() { graphicAlphaDictionary.Set(true); }
    virtual void FadeInText(float duration);
    void FadeOutCard(float hideDuration);
    void StopVisualFX() { sequence.Kill(); }

protected:
    void OnButtonClicked() override;

private:
    Ref<Text> cardText;
    Ref<UIPanelGameModeSelectionCardLock> _lock;

    AuthoredAlphas graphicAlphaDictionary;
    Tween sequence;
};

// A card that also watches AR, and opens a notice each time it turns out not to be ready.
class UIPanelGameModeSelectionCardAR final : public UIPanelGameModeSelectionCard {
public:
    void Declare(Fields& fields) override;
    using UIPanelGameModeSelectionCard::Initialize;
    void Initialize() override;
    void Dispose() override;

private:
    void OnFocusChanged(bool focused) override;
    void ARStateChanged(ARSessionState state);

    Ref<UIPanel> _uiPopupPanel;
    ARSessionState currentState = ARSessionState::None;
};
