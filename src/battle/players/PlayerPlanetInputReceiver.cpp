/*
 * Passes a click on as the planet's id, and ignores it without a planet or its record.
 */
#include "battle/players/PlayerPlanetInputReceiver.h"

#include "battle/planets/Planet.h"
#include "engine/scene/SceneObject.h"

void PlayerPlanetInputReceiver::OnPointerClick(const PointerEvent&) {
    const Planet* planet = Object()->Get<Planet>();
    if (planet && planet->Data()) OnPlanetClicked(planet->Data()->Id());
}
