#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/sound/ActiveSoundInfo.h"
#include "foundation/sound/SoundNames.h"

class Button;
class UIPanelButtonEffect;
class UIPanelSoundPlayer;

// Gives the Button on its object a sound, a haptic impact, a click effect if the object has one, and a list of actions.
//
//     pressedSoundName           empty for none
//     waitForEffectsToComplete   true: clicks are ignored until the click effect has ended
class UIPanelButton : public Component {
public:
    void Declare(Fields& fields) override;

    virtual void Initialize(UIPanelSoundPlayer* soundPlayer);
    virtual void Dispose();
    virtual void ToggleButtonInteractable(bool on);

    // A method of the owner or a closure. Add it after Initialize; actions run in the order added, after the sound.
    template <class Owner, class Action>
    void AddButtonOnClickEvent(Owner* owner, Action clickEvent) {
        onClickEvents.Add(owner, std::move(clickEvent));
    }
    // Clicks even when the button is not interactable.
    void SimulateClick();

    void ResetEffect();
    void PlayDeactivatedEffect();

protected:
    virtual void OnButtonClicked();
    // Runs after the click's actions.
    virtual void OnButtonClickedAction();
    void OnClickEffectComplete() { canPress = true; }
    // Cuts off the sound of the toggle before.
    void PlayToggledSound(std::string_view soundName);
    // The buttons' sounds play through the interface's player, which must have them.
    static void CheckSoundName(Fields& fields, std::string_view field, const std::string& soundName);

    std::string pressedSoundName{SoundNames_UI::ButtonPressed};
    Ref<UIPanelButtonEffect> panelButtonEffect;
    Ref<Button> button;
    Ref<UIPanelSoundPlayer> buttonSoundPlayer;
    bool canPress = true;

private:
    bool waitForEffectsToComplete = false;
    Event<> onClickEvents;
    ActiveSoundInfo toggledActiveSoundInfo;
};
