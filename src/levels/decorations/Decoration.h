#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class DecorationData;

// A piece of scenery, at the top of its template. It is made hidden, appears with AnimateIn, and is executed every
// frame if its template sets `isExecutable`. All of it runs in scaled time.
class Decoration : public Component {
public:
    static constexpr float MaxAnimateInTime = 1.6f;  // seconds over which a set of decorations begins to appear

    void Declare(Fields& fields) override;

    bool IsExecutable() const { return isExecutable; }

    virtual void Initialize(const DecorationData&) { HideImmediately(); }
    virtual void Execute() {}
    virtual void AnimateIn(float delay) = 0;
    virtual void HideImmediately() = 0;

protected:
    // Takes the place of the running one.
    Tween NewSequence();

private:
    bool isExecutable = false;
    Tween sequence;
};
