/*
 * Wraps the base class's transitions in a pop of the body and a fade of the background. A show
 * starts the base transition first and pops afterwards, while an animated hide pops first and
 * starts the base transition when that is done. _panelSequence holds the pop in either direction,
 * and each new call kills it.
 */
#include "ui/framework/UIPanelPopUp.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/framework/UITween.h"

void UIPanelPopUp::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("_panelTransform", _panelTransform);
    fields.Add("_panelCanvasGroup", _panelCanvasGroup);
    fields.Add("_panelBackground", _panelBackground);
}

void UIPanelPopUp::Initialize(UIPanelSoundPlayer* soundPlayer) {
    // Read before the base class initializes, because that ends in HidePanel(true), which sets the
    // background's alpha to 0.
    _panelBackgroundAlpha = _panelBackground->Alpha();
    UIPanel::Initialize(soundPlayer);
}

void UIPanelPopUp::Dispose() {
    UIPanel::Dispose();
    _panelSequence.Kill();
}

void UIPanelPopUp::ShowPanel(bool showInstantly) {
    _panelSequence.Kill();
    UIPanel::ShowPanel(showInstantly);
    if (!IsShowing()) return;  // a handler has hidden it again

    if (showInstantly) {
        _panelTransform->SetLocalScale(1);
        _panelCanvasGroup->SetAlpha(1);
        _panelBackground->SetAlpha(_panelBackgroundAlpha);
        // This raises the event declared in this class, which hides the base method of the same
        // name.
        OnShowPanelComplete();
        return;
    }
    _panelSequence =
        UITween::PopIn(this, _panelTransform, _panelCanvasGroup)
            .Join(
                UITween::Fade(this, _panelBackground, _panelBackgroundAlpha, UITween::PopSeconds).Eased(Ease::OutSine))
            .OnComplete([this] { OnShowPanelComplete(); });
}

void UIPanelPopUp::HidePanel(bool hideInstantly) {
    _panelSequence.Kill();
    if (hideInstantly) {
        _panelBackground->SetAlpha(0);
        _panelCanvasGroup->SetAlpha(0);
        UIPanel::HidePanel(true);
        return;
    }
    // Set by hand, because the base HidePanel runs only after the pop. Until then IsShowing is
    // already false and MapBackTo ignores the back button.
    currentPanelState = PanelState::TransitioningToHidden;
    _panelSequence = UITween::PopOut(this, _panelTransform, _panelCanvasGroup)
                         .Join(UITween::Fade(this, _panelBackground, 0, UITween::PopSeconds).Eased(Ease::InSine))
                         .OnComplete([this] { UIPanel::HidePanel(false); });
}

void UIPanelPopUp::MapBackTo(UIPanelButton* button) const {
    if (currentPanelState == PanelState::Showing && WasBackReleased()) button->SimulateClick();
}
