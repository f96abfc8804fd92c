#pragma once

#include <vector>

#include "engine/core/Event.h"

class Planet;

// Turns taps on planets into a selected source and a connected target. It knows nothing of owners or ships, and the
// handlers of its events may call back into it.
class PlayerPlanetSelector final : public Shared<PlayerPlanetSelector> {
public:
    static constexpr int NoPlanet = -1;

    Event<int> OnPlanetClicked;          // every tap, ahead of what it does
    Event<int, bool> OnPlanetSelected;   // false when the source is dropped
    Event<int> OnPlanetDeselected;       // the source was dropped by a tap on it
    Event<int, bool> OnPlanetConnected;  // false when the target is dropped

    // While it is off, a tap raises only OnPlanetClicked; what is selected stays so.
    bool detectPlanetSelection = false;
    void TogglePlanetSelection(bool selectionEnabled) { detectPlanetSelection = selectionEnabled; }

    void SubscribePlanets(const std::vector<Ref<Planet>>& planets);
    void SubscribePlanet(Planet* planet);
    void UnsubscribePlanets(const std::vector<Ref<Planet>>& planets);
    void UnsubscribePlanet(Planet* planet);

    int SelectedPlanetId() const { return selectedPlanetId; }
    int ConnectedPlanetId() const { return connectedPlanetId; }
    bool IsAnyPlanetSelected() const { return selectedPlanetId != NoPlanet; }
    bool IsAnyPlanetConnected() const { return connectedPlanetId != NoPlanet; }
    bool IsPlanetSelected(int planetId) const { return selectedPlanetId == planetId; }
    bool IsPlanetConnected(int planetId) const { return connectedPlanetId == planetId; }

    void SelectPlanet(int planetId);
    void ConnectPlanet(int planetId);
    void UnselectPlanet();
    void DisconnectPlanet();
    // These tell whether there was something to drop.
    bool TryUnselectPlanet();
    bool TryDisconnectPlanet();
    bool TryUnselectAndDisconnectPlanet(int planetId);  // only if that planet is the source

private:
    void InputReceiver_OnPlanetClicked(int planetId);

    int selectedPlanetId = NoPlanet;
    int connectedPlanetId = NoPlanet;
};
