#include "playtest/Bot.h"

#include "battle/groups/SpaceshipGroupController.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/HumanPlayerName.h"
#include "battle/players/PlayerController.h"
#include "levels/LevelController.h"

namespace {

// What a player soon learns about the game's pace.
constexpr float FlightSpeed = 4;
constexpr float SecondsPerShip = 2;
constexpr float ShipSecondsToColonise = 180;

constexpr float SafeOdds = 1.25f;
constexpr float PatienceSeconds = 60;  // after which any odds will do
constexpr int HopelessOdds = 5;
constexpr int SmallestUsefulFleet = 8;

// Each kind of order outranks all of the kinds below it.
constexpr float Escape = 400, Rescue = 300, Conquer = 200, Gather = 100;

}  // namespace

Bot::Bot(const LevelController& level, float idleSeconds)
    : oddsWanted(Math::Lerp(SafeOdds, 0, idleSeconds / PatienceSeconds)),
      isAtLimit(level.PlayerController()->Data()->HasReachedPopulationLimit(HumanPlayerName())) {
    for (const auto& planet : level.PlanetController()->Data()->PlanetsData()) {
        if (PlanetDataExtensions::IsDead(planet.get())) continue;

        const bool isMine = PlanetDataExtensions::HasHumanOwner(planet.get());
        Place place{planet->Id(),
                    planet->Position(),
                    planet->Population(),
                    isMine,
                    !isMine && PlanetDataExtensions::HasOwner(planet.get()),
                    PlanetDataExtensions::IsDying(planet.get())};
        for (const auto& group : level.SpaceshipGroupController()->Data()->SpaceshipGroupsData()) {
            const bool isFriend = group->OwnerName() == HumanPlayerName();
            if (group->OrbitingPlanetId() == place.id) (isFriend ? place.mine : place.theirs) += group->Count();
            if (group->TargetPlanetId() == place.id)
                (isFriend ? place.mineComing : place.theirsComing) += group->Count();
        }
        places.push_back(place);
    }
    int friends = 0;
    int foes = 0;
    for (const Place& place : places) {
        friends += place.Friends();
        foes += place.Foes();
        if (!MustLeave(place) && place.Friends() > (rallyPoint ? rallyPoint->Friends() : 0)) rallyPoint = &place;
    }
    isLastStand = foes > HopelessOdds * friends;
}

std::optional<Bot::Order> Bot::Choose() const {
    std::optional<Order> best;
    float bestUrgency = 0;
    for (const Place& from : places) {
        for (const Place& to : places) {
            const float urgency = from.mine > 0 && &from != &to && !to.isDying ? Urgency(from, to) : 0;
            if (urgency <= bestUrgency) continue;
            best = {from.id, to.id};
            bestUrgency = urgency;
        }
    }
    return best;
}

float Bot::Urgency(const Place& from, const Place& to) const {
    const float seconds = glm::distance(from.position, to.position) / FlightSpeed;
    const auto ships = static_cast<float>(from.mine);
    const bool wouldWin = Outnumbers(from.mine + to.Friends(), to, seconds);

    if (isLastStand) return to.Foes() > from.Foes() && from.Foes() == 0 ? Gather - seconds : 0;
    if (MustLeave(from)) return wouldWin ? Escape - seconds : from.isDying ? Rescue - seconds : 0;
    // Ships that hold off an attack, or are colonising, are needed where they are.
    if (from.Foes() > 0 || !from.isMine) return 0;

    const bool isContested = (to.isMine || to.IsBeingTaken()) && !Outnumbers(to.Friends(), to, 0);
    if (isContested) return wouldWin ? Rescue - seconds : 0;

    if (!to.isMine && !to.IsBeingTaken() && wouldWin && (from.mine >= SmallestUsefulFleet || isAtLimit)) {
        const float prize = static_cast<float>(to.population + to.theirs) * (to.isEnemys ? 1.5f : 1);
        return Conquer + prize / (seconds + ShipSecondsToColonise / ships);
    }
    const bool joinsRally = &to == rallyPoint && wouldWin && (from.mine >= SmallestUsefulFleet || isAtLimit);
    return joinsRally ? Gather - seconds : 0;
}

bool Bot::MustLeave(const Place& place) const { return place.isDying || place.Friends() < place.Foes(); }

bool Bot::Outnumbers(int ships, const Place& target, float seconds) const {
    const float builtMeanwhile = target.isEnemys ? seconds / SecondsPerShip : 0;
    return static_cast<float>(ships) >= oddsWanted * (static_cast<float>(target.Foes()) + builtMeanwhile);
}
