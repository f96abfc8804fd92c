#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class LevelController;

// Decides for the human as a competent player would, from what is on the screen: it saves ships that are lost where
// they are, helps planets in need, takes what it can win, and otherwise gathers its fleets. When it can grow no more,
// or is ahead of all its enemies together, it finishes the battle: its largest fleet takes the weakest enemy planet
// that it can beat, one at a time, even while a few ships are on their way to where the fleet stands. A fleet that is
// outnumbered by less than three to two stands its ground, and one that has had no planet for a minute gives up. When
// neither it nor any enemy has built a ship for a while, all at their limits, and it is ahead, it gathers every fleet
// and attacks as soon as all its ships outnumber the enemy planet at all, since waiting can no longer change the odds.
class Bot {
public:
    struct Order {
        int from;
        int to;
    };

    // `idleSeconds` since its last order make it bolder, so that no battle ends in a stand-off, `homelessSeconds`
    // without a planet of its own make it give up, and `stalledSeconds` in a stalemate make it settle the battle.
    Bot(const LevelController& level, float idleSeconds, float homelessSeconds, float stalledSeconds);

    std::optional<Order> Choose() const;
    bool IsHomeless() const { return isHomeless; }
    // Ahead, with it and every enemy at the population limit, so that nobody builds.
    bool IsStalled() const { return isStalled; }

private:
    struct Place {
        int id;
        Vec3 position;
        int population;
        bool isMine, isEnemys, isDying;
        bool isOwnersFull;  // its owner is at the population limit, so it builds nothing
        int mine = 0;       // ships in orbit
        int theirs = 0;
        int mineComing = 0;
        int theirsComing = 0;

        int Friends() const { return mine + mineComing; }
        int Foes() const { return theirs + theirsComing; }
        bool IsBeingTaken() const { return !isMine && Friends() > 0; }
    };

    float Urgency(const Place& from, const Place& to) const;
    bool MustLeave(const Place& place) const;
    bool Outnumbers(int ships, const Place& target, float seconds) const;
    float Finishing(const Place& from, const Place& to, float seconds) const;

    std::vector<Place> places;  // the living planets
    const Place* rallyPoint = nullptr;
    float oddsWanted;
    bool isAtLimit;
    bool isAhead;  // of all live enemies together
    bool isHomeless;
    bool isLastStand;  // the battle is lost: it seeks a fight rather than run for ever
    int ownShips = 0;
    bool isStalled;
    bool isSettling;  // stalled for long enough that it gathers and attacks at any odds in its favour
};
