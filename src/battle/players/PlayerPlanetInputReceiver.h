#pragma once

#include "engine/input/Pointer.h"

// Reports the clicks on the planet whose object it is on.
class PlayerPlanetInputReceiver final : public Component, public PointerHandler {
public:
    Event<int> OnPlanetClicked;  // the planet's id

private:
    void OnPointerClick(const PointerEvent& event) override;
};
