#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "ui/hints/TutorialObject.h"

class TutorialSettings;

// One step of a tutorial. It shows hints, waits on the events of other parts of the game, and reports when the player
// has done what it asks.
class ITutorial : public Tracked {
public:
    Event<ITutorial*> OnTutorialComplete;

    // Once, before the step can begin.
    virtual void Initialize() {}
    virtual void BeginTutorial() = 0;

protected:
    static const TutorialSettings& Settings();

    // The hint starts hidden, and lasts until DestroyHints.
    template <class Hint>
    Hint* MakeHint(const Template<Hint>& source, SceneObject* parent = nullptr) {
        Hint* hint = source.Instantiate(parent);
        hint->Initialize();
        hints.emplace_back(hint);
        return hint;
    }
    void MakeOnScreenText(std::string_view message);
    // Takes one of TutorialTexts.
    void SetOnScreenText(std::string_view message);
    void DestroyHints();

    Ref<TutorialOnScreenText> onScreenText;

private:
    std::vector<Ref<TutorialObject>> hints;
};
