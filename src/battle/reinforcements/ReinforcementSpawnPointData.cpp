/*
 * Answers questions about a spawn point's record and duplicates it, without changing the record it
 * is given.
 */
#include "battle/reinforcements/ReinforcementSpawnPointData.h"

#include "battle/players/HumanPlayerName.h"

int ReinforcementSpawnPointDataExtensions::GetTimeToArriveAfterAppearing(const ReinforcementSpawnPointData* data) {
    // Appearing at 2 and arriving at 6 gives 4; the result is negative if the point appears after
    // the arrival.
    return data->TimeToArrive() - data->TimeToAppear();
}

bool ReinforcementSpawnPointDataExtensions::HasHumanOwner(const ReinforcementSpawnPointData* data) {
    return data->OwnerName() == HumanPlayerName();
}

std::shared_ptr<ReinforcementSpawnPointData> ReinforcementSpawnPointDataExtensions::Copy(
    const ReinforcementSpawnPointData* data) {
    // Fields are copied one by one, so a field added to the record must be added here too, or the
    // copy silently keeps its default.
    auto copy = std::make_shared<ReinforcementSpawnPointData>();
    IReinforcementSpawnPointDataSetter setter = copy->Setter();
    setter.SetId(data->Id());
    setter.SetTargetPlanetId(data->TargetPlanetId());
    setter.SetOwnerName(data->OwnerName());
    setter.SetNumberOfUnits(data->NumberOfUnits());
    setter.SetTimeToArrive(data->TimeToArrive());
    setter.SetTimeToAppear(data->TimeToAppear());
    setter.SetPosition(data->Position());
    setter.SetRotation(data->Rotation());
    setter.SetIsPermanent(data->IsPermanent());
    return copy;
}
