#include "playtest/Bot.h"

#include <algorithm>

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
constexpr float StandingOdds = 1.5f;
constexpr int SmallestUsefulFleet = 8;
constexpr float FinishingOdds = 1.15f;
constexpr int IgnoredAttackers = 4;     // a fleet this many times as large as what comes at it may leave to finish
constexpr float StalemateSeconds = 30;  // with nobody building, after which it settles the battle

// Each kind of order outranks all of the kinds below it.
constexpr float Escape = 400, Rescue = 300, Conquer = 200, Gather = 100, Finish = 50;

}  // namespace

Bot::Bot(const LevelController& level, float idleSeconds, float homelessSeconds, float stalledSeconds)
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
                    PlanetDataExtensions::IsDying(planet.get()),
                    level.PlayerController()->Data()->HasReachedPopulationLimit(planet->OwnerName())};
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
    isHomeless = std::ranges::none_of(places, &Place::isMine);
    // Ships that have had no planet for long only flee from one place to another.
    isLastStand = foes > HopelessOdds * friends || (homelessSeconds >= PatienceSeconds && foes > friends);
    isAhead = friends > foes;
    ownShips = friends;
    const bool isAnyEnemyBuilding =
        std::ranges::any_of(places, [](const Place& place) { return place.isEnemys && !place.isOwnersFull; });
    isStalled = isAhead && isAtLimit && !isAnyEnemyBuilding && !isHomeless;
    isSettling = isStalled && stalledSeconds >= StalemateSeconds;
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
    // Every fleet joins the largest, which is to attack.
    if (isSettling && &to == rallyPoint) return Gather - seconds;
    if (!from.isMine) return 0;  // they are colonising
    // Ships that hold off an attack are needed where they are, unless it is a token one and the battle is to be won.
    if (from.Foes() > 0) return Finishing(from, to, seconds);

    const bool isContested = (to.isMine || to.IsBeingTaken()) && !Outnumbers(to.Friends(), to, 0);
    if (isContested) return wouldWin ? Rescue - seconds : 0;
    if (isSettling) return Finishing(from, to, seconds);

    if (!to.isMine && !to.IsBeingTaken() && wouldWin && (from.mine >= SmallestUsefulFleet || isAtLimit)) {
        const float prize = static_cast<float>(to.population + to.theirs) * (to.isEnemys ? 1.5f : 1);
        return Conquer + prize / (seconds + ShipSecondsToColonise / ships);
    }
    const bool joinsRally = &to == rallyPoint && wouldWin && (from.mine >= SmallestUsefulFleet || isAtLimit);
    return joinsRally ? Gather - seconds : Finishing(from, to, seconds);
}

float Bot::Finishing(const Place& from, const Place& to, float seconds) const {
    if (!(isAhead || isAtLimit) || &from != rallyPoint || !to.isEnemys || to.IsBeingTaken()) return 0;
    if (from.Foes() * IgnoredAttackers > from.mine) return 0;
    const float builtMeanwhile = to.isOwnersFull ? 0 : seconds / SecondsPerShip;
    const float defenders = static_cast<float>(to.Foes()) + builtMeanwhile;
    const auto ships = static_cast<float>(from.mine);
    // Settling, it goes as soon as all its ships together outnumber the planet's, the rest following.
    const bool wouldWin = isSettling ? static_cast<float>(ownShips) > defenders : ships >= FinishingOdds * defenders;
    // The weakest first, and of those the nearest.
    return wouldWin ? Finish / (1 + static_cast<float>(to.Foes()) + seconds / 10) : 0;
}

// Against odds better than two to three it stands and fights, or two fleets could chase each other for ever.
bool Bot::MustLeave(const Place& place) const {
    return place.isDying || static_cast<float>(place.Friends()) * StandingOdds < static_cast<float>(place.Foes());
}

bool Bot::Outnumbers(int ships, const Place& target, float seconds) const {
    const float builtMeanwhile = target.isEnemys ? seconds / SecondsPerShip : 0;
    return static_cast<float>(ships) >= oddsWanted * (static_cast<float>(target.Foes()) + builtMeanwhile);
}
