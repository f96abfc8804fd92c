/*
 * Turns each owner's share of units and planets into planets of the draft, then joins them with
 * flight lines. Ids run on from the number of planets already there, so the very first planet gets
 * id 0, which makes it the starting planet. Each new position goes into planetPositions at once,
 * because the next planet is placed by its distance from those before it.
 */
#include "foundation/utilities/EnumHelper.h"
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {
namespace {

using Helper = LevelDataCreatorHelper;

constexpr float PlanetRotationDelta = 15;
constexpr float ProbabilityOfPlanetWithRing = 0.4f;
// In steps of PopulationStep.
constexpr int MinPopulation = 3;
constexpr int MaxPopulation = 9;
constexpr int PopulationStep = 10;

// Always enough for the ships that the planet starts with.
int GetRandomPopulation(int initialSpaceshipsCount) {
    // Rounds up to whole steps: 31 ships need 4 steps, so the population is at least 40, while 5
    // ships fall back on the minimum of 30.
    const int needed = (initialSpaceshipsCount + PopulationStep - 1) / PopulationStep;
    return Random::Range(std::max(MinPopulation, needed), MaxPopulation + 1) * PopulationStep;
}

void CreatePlanetData(LevelDraft& draft, PlayerName playerName, int initialSpaceshipsCount) {
    const int id = static_cast<int>(draft.planets.size());
    const bool isStartingPlanet = id == 0;

    IPlanetDataSetter planet = draft.planets.emplace_back(std::make_shared<PlanetData>())->Setter();
    planet.SetId(id);
    planet.SetIsStartingPlanet(isStartingPlanet);
    planet.SetType(EnumHelper::GetRandomValue(PlanetType::None));
    if (Helper::Chance(ProbabilityOfPlanetWithRing))
        planet.SetRingType(EnumHelper::GetRandomValue(PlanetRingType::None));
    planet.SetOwnerName(playerName);
    planet.SetOwnership(playerName == PlayerName::None ? 0 : PlanetData::FullOwnership);
    planet.SetPopulation(GetRandomPopulation(initialSpaceshipsCount));
    planet.SetInitialSpaceshipsCount(initialSpaceshipsCount);

    const Vec3 position = isStartingPlanet
                              ? Vec3(0)
                              : Helper::GetRandomPositionAwayFrom(draft.planetPositions, draft.distanceBetweenPlanets,
                                                                  draft.LevelRadius());
    planet.SetPosition(position);
    planet.SetRotation(Helper::GetRandomUprightRotation(PlanetRotationDelta));
    draft.planetPositions.Add(position);
}

void CalculatePlanetLines(LevelDraft& draft) {
    for (size_t i = 0; i < draft.planets.size(); ++i) {
        // Starting after i gives each pair one line: four planets make six.
        for (size_t j = i + 1; j < draft.planets.size(); ++j) {
            draft.flightLines.Add(draft.planets[i]->Position(), draft.planets[j]->Position());
        }
    }
}

}  // namespace

void LevelPlanetDataCreator::CreatePlanetsData(LevelDraft& draft, const std::vector<PlayerShare>& shares) {
    // 17 units on 5 planets become 4, 4, 3, 3 and 3. A share without planets never enters the
    // inner loop, so nothing is divided by zero.
    for (const auto& [playerName, units, planets] : shares) {
        // The first planets take the remainder, one ship each.
        for (int i = 0; i < planets; ++i)
            CreatePlanetData(draft, playerName, units / planets + (i < units % planets ? 1 : 0));
    }
    // Reads the final positions, so it has to follow the last planet.
    CalculatePlanetLines(draft);
}

}  // namespace VX::Level::Data::Creator
