#pragma once

#include <memory>

#include "battle/players/Player.h"
#include "battle/players/PlayerPlanetSelector.h"

// The human's side. Two taps give an order: one on a planet where the human's ships orbit, and one on any other.
// Selection starts switched off.
class PlayerHuman final : public Player {
public:
    Event<Planet*> OnPlanetClicked;   // every tap, also while selection is off
    Event<Planet*> OnPlanetSelected;  // the new source; null when one is dropped or refused

    void Initialize(::PlayerData* record) override;
    void Dispose() override;

    PlayerPlanetSelector* PlanetSelector() const { return planetSelector.get(); }  // null after Dispose
    Planet* PlanetSelected() const { return planetSelected; }

private:
    void PlanetSelector_OnPlanetClicked(int planetId);
    void PlanetSelector_OnPlanetSelected(int planetId, bool isSelected);
    void PlanetSelector_OnPlanetDeselected();
    void PlanetSelector_OnPlanetConnected(int planetId, bool isConnected);
    void PlanetSelected_OnOrbitingSpaceshipGroupsChanged();
    void PlanetController_OnPlanetDied(int planetId);

    void DisplayPopulation();
    void AcceptOrRefuse(Planet* source);
    void DropSource();
    void ForgetSource();

    std::shared_ptr<PlayerPlanetSelector> planetSelector;
    Ref<Planet> planetSelected;
};
