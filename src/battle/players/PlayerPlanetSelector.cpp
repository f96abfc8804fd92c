/*
 * Keeps two ids, the source and the target, and moves them on with each tap reported by the
 * planets' input receivers. Every change is stored before its event is raised, because handlers
 * may read the state or change it again at once. Planets without a receiver are skipped when
 * subscribing.
 */
#include "battle/players/PlayerPlanetSelector.h"

#include <utility>

#include "battle/planets/Planet.h"
#include "battle/players/PlayerPlanetInputReceiver.h"
#include "engine/scene/SceneObject.h"

void PlayerPlanetSelector::SubscribePlanets(const std::vector<Ref<Planet>>& planets) {
    for (Planet* planet : planets) SubscribePlanet(planet);
}

void PlayerPlanetSelector::SubscribePlanet(Planet* planet) {
    if (auto* receiver = planet->Object()->Get<PlayerPlanetInputReceiver>()) {
        receiver->OnPlanetClicked.Add(this, &PlayerPlanetSelector::InputReceiver_OnPlanetClicked);
    }
}

void PlayerPlanetSelector::UnsubscribePlanets(const std::vector<Ref<Planet>>& planets) {
    for (Planet* planet : planets) UnsubscribePlanet(planet);
}

void PlayerPlanetSelector::UnsubscribePlanet(Planet* planet) {
    if (auto* receiver = planet->Object()->Get<PlayerPlanetInputReceiver>()) receiver->OnPlanetClicked.RemoveAll(this);
}

// From nothing selected, a tap on 3 makes it the source. A second tap on 3 drops it, while a tap
// on 7 connects 7. If the handlers leave 7 connected, another tap on 7 disconnects it, and a tap
// on 9 does nothing.
void PlayerPlanetSelector::InputReceiver_OnPlanetClicked(int planetId) {
    OnPlanetClicked(planetId);
    if (!detectPlanetSelection) return;

    if (!IsAnyPlanetSelected()) {
        SelectPlanet(planetId);
    } else if (TryUnselectAndDisconnectPlanet(planetId)) {
        OnPlanetDeselected(planetId);
    } else if (!IsAnyPlanetConnected()) {
        ConnectPlanet(planetId);
    } else if (IsPlanetConnected(planetId)) {
        DisconnectPlanet();
    }
}

void PlayerPlanetSelector::SelectPlanet(int planetId) {
    selectedPlanetId = planetId;
    OnPlanetSelected(planetId, true);
}

void PlayerPlanetSelector::ConnectPlanet(int planetId) {
    connectedPlanetId = planetId;
    OnPlanetConnected(planetId, true);
}

// The exchange empties the id first and still reports the old one, so a handler that calls
// TryUnselectPlanet finds nothing and cannot loop.
void PlayerPlanetSelector::UnselectPlanet() { OnPlanetSelected(std::exchange(selectedPlanetId, NoPlanet), false); }

void PlayerPlanetSelector::DisconnectPlanet() { OnPlanetConnected(std::exchange(connectedPlanetId, NoPlanet), false); }

bool PlayerPlanetSelector::TryUnselectPlanet() {
    if (!IsAnyPlanetSelected()) return false;
    UnselectPlanet();
    return true;
}

bool PlayerPlanetSelector::TryDisconnectPlanet() {
    if (!IsAnyPlanetConnected()) return false;
    DisconnectPlanet();
    return true;
}

bool PlayerPlanetSelector::TryUnselectAndDisconnectPlanet(int planetId) {
    if (!IsPlanetSelected(planetId)) return false;
    UnselectPlanet();
    // The target goes too, since a connection means nothing without its source.
    TryDisconnectPlanet();
    return true;
}
