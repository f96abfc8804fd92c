#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Animates a piece of the interface between two looks, and reports when it gets there. A play stops the one before it,
// which then never reports; an instant play reports before it returns.
class UIEffect : public Component {
public:
    Event<> OnActivatedEffectComplete, OnDeactivatedEffectComplete;

    virtual void Initialize() { ResetEffect(false); }
    virtual void Dispose() { KillEffects(); }
    // Takes the deactivated look.
    virtual void ResetEffect(bool resetInstantly) = 0;
    virtual void PlayActivatedEffect(bool playInstantly) = 0;
    virtual void PlayDeactivatedEffect(bool playInstantly) = 0;

protected:
    // Stops the running animation, without its report.
    virtual void KillEffects() = 0;
    void SendOnActivateEffectCompleteEvent() { OnActivatedEffectComplete(); }
    void SendOnDeactivateEffectCompleteEvent() { OnDeactivatedEffectComplete(); }
};

// An effect that the panel above it plays in every transition. The panel waits for as many reports as it has effects
// with `autoPlayOnTransition`.
class UIPanelEffect : public UIEffect {
public:
    void Declare(Fields& fields) override;
    bool AutoPlayOnTransition() const { return autoPlayOnTransition; }

private:
    bool autoPlayOnTransition = true;
};
