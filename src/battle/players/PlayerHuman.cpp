/*
 * Turns the selector's events into orders, markers, sounds and haptics. The selector decides which
 * tap means what, and this class decides whether a planet will do as a source. The selector's id
 * and planetSelected describe the same source, so changes start at the selector and come back here
 * as events. Many handlers therefore run nested: a call to TryUnselectPlanet re-enters
 * PlanetSelector_OnPlanetSelected before it returns.
 */
#include "battle/players/PlayerHuman.h"

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"
#include "framework/haptics/HapticManager.h"
#include "levels/LevelController.h"
#include "ui/panels/UIPanelInGame.h"

using ZQ::Haptics::HapticManager;
using ZQ::Haptics::ImpactFeedback;
using ZQ::Haptics::NotificationFeedback;

namespace {

PlanetController* Planets() { return LevelController::Current()->PlanetController(); }

void PlaySound(const char* name) { GameManager::Instance()->FxAndSfxManager()->PlaySFX(name, nullptr, Vec3(0)); }

}  // namespace

void PlayerHuman::Initialize(::PlayerData* record) {
    Player::Initialize(record);

    planetSelector = std::make_shared<PlayerPlanetSelector>();
    planetSelector->OnPlanetClicked.Add(this, &PlayerHuman::PlanetSelector_OnPlanetClicked);
    planetSelector->OnPlanetSelected.Add(this, &PlayerHuman::PlanetSelector_OnPlanetSelected);
    planetSelector->OnPlanetDeselected.Add(this, &PlayerHuman::PlanetSelector_OnPlanetDeselected);
    planetSelector->OnPlanetConnected.Add(this, &PlayerHuman::PlanetSelector_OnPlanetConnected);
    planetSelector->SubscribePlanets(Planets()->Planets());
    Planets()->OnPlanetDied.Add(this, &PlayerHuman::PlanetController_OnPlanetDied);

    record->OnPopulationChanged.Add(this, &PlayerHuman::DisplayPopulation);
    record->OnPopulationLimitChanged.Add(this, &PlayerHuman::DisplayPopulation);
    // The limit was written before anyone listened, so the panel needs this first call to show the
    // starting values.
    DisplayPopulation();
}

// The base class clears the record pointer, so it has to come last, after the handlers are off the
// record. The source is forgotten without an event, a marker change or a haptic.
void PlayerHuman::Dispose() {
    PlayerData()->OnPopulationChanged.RemoveAll(this);
    PlayerData()->OnPopulationLimitChanged.RemoveAll(this);
    Planets()->OnPlanetDied.RemoveAll(this);
    planetSelector = nullptr;
    ForgetSource();
    Player::Dispose();
}

void PlayerHuman::PlanetSelector_OnPlanetClicked(int planetId) {
    if (Planet* planet = Planets()->GetPlanet(planetId)) OnPlanetClicked(planet);
}

void PlayerHuman::PlanetSelector_OnPlanetSelected(int planetId, bool isSelected) {
    if (isSelected) {
        AcceptOrRefuse(Planets()->GetPlanet(planetId));
    } else {
        DropSource();
    }
    OnPlanetSelected(planetSelected);
}

void PlayerHuman::PlanetSelector_OnPlanetDeselected() { PlaySound(SoundNames_2D::PlanetDeselected); }

void PlayerHuman::PlanetSelector_OnPlanetConnected(int planetId, bool isConnected) {
    // The disconnect below raises this same event with false, which must not give a second order.
    if (!isConnected) return;

    HapticManager::Impact(ImpactFeedback::Medium);
    PlaySound(SoundNames_2D::PlanetConnectionLine);
    // The order goes out while the source's id is still set; after the unselect it would be
    // NoPlanet. With source 3 and a tap on 7, this orders 3 to 7 and then clears both, ready for a
    // new pair.
    ExecuteMove(planetSelector->SelectedPlanetId(), planetId);
    planetSelector->TryDisconnectPlanet();
    // If the order has already emptied the source's orbit,
    // PlanetSelected_OnOrbitingSpaceshipGroupsChanged has dropped the source by now, and this call
    // does nothing.
    planetSelector->TryUnselectPlanet();
    if (Planet* target = Planets()->GetPlanet(planetId))
        target->ToggleSelectionMarker(PlanetInfoOutline::State::Punched);
}

// A source is good only while the human has ships there. When the last group leaves, the selector
// drops the planet, and that leads through DropSource to ForgetSource, which removes this handler
// while its event is being raised.
void PlayerHuman::PlanetSelected_OnOrbitingSpaceshipGroupsChanged() {
    if (planetSelected && !PlanetDataExtensions::HasHumanPlayerSpaceshipGroup(planetSelected->Data())) {
        planetSelector->TryUnselectPlanet();
    }
}

void PlayerHuman::PlanetController_OnPlanetDied(int planetId) {
    // Has an effect only if the dead planet is the source.
    planetSelector->TryUnselectAndDisconnectPlanet(planetId);
}

void PlayerHuman::DisplayPopulation() {
    GameManager::Instance()->GetPanel<UIPanelInGame>()->DisplayPopulation(PlayerData()->Population(),
                                                                          PlayerData()->PopulationLimit());
}

void PlayerHuman::AcceptOrRefuse(Planet* source) {
    // Leaves the previous source's event first, so that at most one planet is listened to.
    ForgetSource();
    if (!source || !PlanetDataExtensions::HasHumanPlayerSpaceshipGroup(source->Data())) {
        // The selector has already stored the id, so a refusal must take it back, or the next tap
        // would connect to a target. The nested event finds planetSelected null, so DropSource
        // stays silent and only the error haptic is felt.
        planetSelector->TryUnselectPlanet();
        HapticManager::Notification(NotificationFeedback::Error);
        return;
    }

    planetSelected = source;
    source->Data()->OnOrbitingSpaceshipGroupsChanged.Add(this,
                                                         &PlayerHuman::PlanetSelected_OnOrbitingSpaceshipGroupsChanged);
    source->ToggleSelectionMarker(PlanetInfoOutline::State::Selected);
    HapticManager::Impact(ImpactFeedback::Medium);
    PlaySound(SoundNames_2D::PlanetSelected);
}

void PlayerHuman::DropSource() {
    if (!planetSelected) return;

    planetSelected->ToggleSelectionMarker(PlanetInfoOutline::State::Unselected);
    HapticManager::Impact(ImpactFeedback::Medium);
    ForgetSource();
}

// Only cleans up, and may be called without a source. The handler goes before the pointer, which
// is needed to reach the event.
void PlayerHuman::ForgetSource() {
    if (planetSelected) planetSelected->Data()->OnOrbitingSpaceshipGroupsChanged.RemoveAll(this);
    planetSelected = nullptr;
}
