// The level preview.

#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "playtest/Playtest.h"

namespace {

// Null while there is no GameManager, and also when the manager has no controller, so callers
// check the pointer before using it.
const HologramLevelController* Hologram() {
    return GameManager::Instance() ? GameManager::Instance()->HologramLevelController() : nullptr;
}

// Empty without a preview, so that callers can loop over it or count it without a check.
std::vector<Ref<HologramPlanet>> Planets() {
    return Hologram() ? Hologram()->Planets() : std::vector<Ref<HologramPlanet>>();
}

// The name is the planet's id in decimal, as PlanetNames writes it: `hologram:3` finds the planet
// whose id is 3. Without a preview the list is empty, so this throws as well.
Vec2 LocatePlanet(const std::string& name) {
    for (const HologramPlanet* planet : Planets()) {
        if (std::to_string(planet->PlanetId()) == name) return Playtest::PointOn(*planet->Object());
    }
    throw Failure("there is no hologram planet " + name);
}

std::vector<std::string> PlanetNames() {
    std::vector<std::string> names;
    for (const HologramPlanet* planet : Planets()) names.push_back(std::to_string(planet->PlanetId()));
    return names;
}

Json ReadHologram(Playtest&) {
    const HologramLevelController* hologram = Hologram();
    // Without a controller this still answers: false, index 0 and no planets.
    return {{"showing", hologram && hologram->IsHologramLevelActive()},
            {"index", hologram ? hologram->LoadLevelIndex() : 0},
            {"takesInput", hologram && hologram->IsPlanetInputDetectionEnabled()},
            {"planets", Planets().size()},
            {"revealed",
             std::ranges::count_if(Planets(), [](const HologramPlanet* planet) { return planet->PlanetActive(); })}};
}

}  // namespace

void AddHologramWords(Vocabulary& words) {
    words.targets["hologram"] = {LocatePlanet, PlanetNames};
    words.state["hologram"] = {ReadHologram};
}
