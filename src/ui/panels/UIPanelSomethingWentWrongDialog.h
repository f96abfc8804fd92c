#pragma once

#include "ui/framework/UIPanelPopUp.h"

// A notice with two ways out: the close button below its message, and the hide button, which the back button presses.
class UIPanelSomethingWentWrongDialog : public UIPanelPopUp {
public:
    Event<> OnCloseOrHideButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;

protected:
    virtual void HideButton_OnClicked() { Dismiss(); }
    virtual void CloseButton_OnClicked() { Dismiss(); }

private:
    void Dismiss();

    Ref<UIPanelButton> _hideButton;
    Ref<UIPanelButton> _closeButton;
};

// Says that the camera is needed. Its close button leads on to the system's settings.
class UIPanelPermission final : public UIPanelSomethingWentWrongDialog {
public:
    Event<> OnCloseButtonClicked;

private:
    void CloseButton_OnClicked() override;
};

// A class of its own, so that the panel manager can tell it from the other notices.
class UIPanelARNotSuppoertedDialog final : public UIPanelSomethingWentWrongDialog {};
