/*
 * Cycles through a declared list of states, where a state pairs a value with the scene objects it
 * shows. A click moves to the next state, and a caller can jump to the state of a given value.
 * Both hide the objects of the current index before changing it and show those of the new one
 * after.
 */
#include "ui/buttons/UIPanelButtonMultiToggle.h"

#include <algorithm>

#include "engine/content/Fields.h"

void UIPanelButtonMultiToggle::ToggleState::Declare(Fields& fields) {
    fields.Add("toggledValue", toggledValue);
    fields.Add("objectsToShow", objectsToShow);
}

void UIPanelButtonMultiToggle::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("toggleStates", toggleStates);
    fields.Check(
        "toggleStates", [this] { return !toggleStates.empty(); }, "needs at least one state");
}

void UIPanelButtonMultiToggle::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelButton::Initialize(soundPlayer);
    AddButtonOnClickEvent(this, &UIPanelButtonMultiToggle::GoToNextState);
}

void UIPanelButtonMultiToggle::SetCurrentStateBasedOnValue(float val) {
    ShowCurrentState(false);
    // If several states have nearly the same value, the first in the list wins.
    const auto match = std::ranges::find_if(
        toggleStates, [val](const ToggleState& state) { return Math::Approximately(state.toggledValue, val); });
    if (match == toggleStates.end()) return;

    curStateIndex = static_cast<int>(match - toggleStates.begin());
    ShowCurrentState(true);
}

void UIPanelButtonMultiToggle::GoToNextState() {
    // Hiding comes first so that an object listed in both states ends up active.
    ShowCurrentState(false);
    // Wraps round: with three states, index 2 becomes (2 + 1) % 3 = 0.
    curStateIndex = (curStateIndex + 1) % static_cast<int>(toggleStates.size());
    ShowCurrentState(true);
}

void UIPanelButtonMultiToggle::ShowCurrentState(bool show) {
    for (SceneObject* object : toggleStates[curStateIndex].objectsToShow) object->SetActive(show);
}
