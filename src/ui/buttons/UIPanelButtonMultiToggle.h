#pragma once

#include <vector>

#include "ui/buttons/UIPanelButton.h"

// A button that steps through its states, ahead of the actions that its panel adds.
class UIPanelButtonMultiToggle final : public UIPanelButton {
public:
    struct ToggleState {
        float toggledValue = 0;
        std::vector<Ref<SceneObject>> objectsToShow;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;

    int CurStateIndex() const { return curStateIndex; }
    int CurrentToggledIndex() const { return curStateIndex; }
    float CurrentToggledValue() const { return toggleStates[curStateIndex].toggledValue; }
    // With no state of that value, the index stays and nothing is shown.
    void SetCurrentStateBasedOnValue(float val);

private:
    void GoToNextState();
    void ShowCurrentState(bool show);

    std::vector<ToggleState> toggleStates;
    int curStateIndex = 0;
};
