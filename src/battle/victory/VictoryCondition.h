#pragma once

#include "engine/core/Event.h"

// Watches a battle and reports its outcome, once.
class VictoryCondition : public Tracked {
public:
    Event<bool> OnConditionMet;  // true when the human won

    virtual void Initialize() = 0;

    bool IsConditionMet() const { return isConditionMet; }
    bool HasHumanPlayerWon() const { return hasHumanPlayerWon; }

    // The first outcome holds.
    void TryRaiseOnConditionMet(bool humanPlayerWon) {
        if (isConditionMet) return;

        isConditionMet = true;
        hasHumanPlayerWon = humanPlayerWon;
        OnConditionMet(humanPlayerWon);
    }

private:
    bool isConditionMet = false;
    bool hasHumanPlayerWon = false;
};
