#pragma once

#include "battle/RecordSetter.h"
#include "foundation/settings/PlayerName.h"

class IPlayerDataSetter;

// The observable record of one player of the loaded level.
class PlayerData final : public Shared<PlayerData> {
public:
    Event<> OnNameChanged;
    Event<> OnPopulationChanged;
    Event<> OnPopulationLimitChanged;
    Event<> OnIsDefeatedChanged;

    IPlayerDataSetter Setter();

    PlayerName Name() const { return name; }
    int Population() const { return population; }
    int PopulationLimit() const { return populationLimit; }
    bool IsDefeated() const { return isDefeated; }

private:
    friend class IPlayerDataSetter;

    PlayerName name = PlayerName::None;
    int population = 0;       // the ships of all the player's groups
    int populationLimit = 0;  // the population of the player's planets; production stops at it
    bool isDefeated = false;  // for good, even if ships arrive later
};

class IPlayerDataSetter final : public RecordSetter<PlayerData> {
public:
    using RecordSetter::RecordSetter;

    void SetName(PlayerName value) { Write(record.name, value, record.OnNameChanged); }
    void SetPopulation(int value) { Write(record.population, value, record.OnPopulationChanged); }
    void SetPopulationLimit(int value) { Write(record.populationLimit, value, record.OnPopulationLimitChanged); }
    void SetIsDefeated(bool value) { Write(record.isDefeated, value, record.OnIsDefeatedChanged); }
};

inline IPlayerDataSetter PlayerData::Setter() { return IPlayerDataSetter(*this); }

class PlayerDataExtension {
public:
    static bool HasReachedPopulationLimit(const PlayerData* player);
    static bool IsHuman(const PlayerData* player);
};
