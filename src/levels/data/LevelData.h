#pragma once

#include <memory>
#include <vector>

#include "battle/planets/PlanetData.h"
#include "battle/reinforcements/ReinforcementSpawnPointData.h"
#include "engine/scene/SceneObject.h"
#include "levels/data/DecorationData.h"
#include "levels/data/LevelCameraData.h"
#include "levels/data/SkyboxType.h"

class EndSequence;
class OAISettings;

namespace VX::Level::Data {

class ILevelDataSetter;

// A level as it is previewed, played or generated. A battle changes the planet records in it, so whoever needs the
// level untouched takes a LevelDataExtensions::Copy.
class LevelData {
public:
    static constexpr int GeneratedLevelIndex = -1;

    LevelData() = default;
    LevelData(const LevelData&) = delete;

    ILevelDataSetter Setter();

    int LevelIndex() const { return levelIndex; }
    ::SkyboxType SkyboxType() const { return skyboxType; }
    const PlanetDataList& PlanetsData() const { return planetsData; }
    const std::vector<::DecorationData>& DecorationData() const { return decorationData; }
    const ReinforcementSpawnPointDataList& ReinforcementSpawnPointsData() const { return reinforcementSpawnPointsData; }
    const std::shared_ptr<OAISettings>& CustomAISettings() const { return customAISettings; }
    const Template<::EndSequence>& EndSequence() const { return endSequence; }
    const LevelCameraData& CameraData() const { return cameraData; }

private:
    friend class ILevelDataSetter;
    friend class Level;

    int levelIndex = GeneratedLevelIndex;
    ::SkyboxType skyboxType = ::SkyboxType::Skybox_01_Blue;
    PlanetDataList planetsData;  // in the order in which they are spawned
    std::vector<::DecorationData> decorationData;
    ReinforcementSpawnPointDataList reinforcementSpawnPointsData;
    std::shared_ptr<OAISettings> customAISettings;  // optional, like the end sequence
    Template<::EndSequence> endSequence;
    LevelCameraData cameraData;
};

class ILevelDataSetter {
public:
    explicit ILevelDataSetter(LevelData& record) : record(record) {}

    void SetLevelIndex(int value) { record.levelIndex = value; }
    void SetSkyboxType(SkyboxType value) { record.skyboxType = value; }
    void SetPlanetsData(PlanetDataList value) { record.planetsData = std::move(value); }
    void SetDecorationData(std::vector<DecorationData> value) { record.decorationData = std::move(value); }
    void SetReinforcementSpawnPointsData(ReinforcementSpawnPointDataList value) {
        record.reinforcementSpawnPointsData = std::move(value);
    }
    void SetCustomAISettings(std::shared_ptr<OAISettings> value) { record.customAISettings = std::move(value); }
    void SetEndSequence(const Template<EndSequence>& value) { record.endSequence = value; }
    void SetCameraData(const LevelCameraData& value) { record.cameraData = value; }

private:
    LevelData& record;
};

inline ILevelDataSetter LevelData::Setter() { return ILevelDataSetter(*this); }

class LevelDataExtensions {
public:
    static bool HasCustomAISettings(const LevelData* level) { return level->CustomAISettings() != nullptr; }
    static bool HasEndSequence(const LevelData* level) { return static_cast<bool>(level->EndSequence()); }

    // The mean of the planets' positions.
    static Vec3 GetCenterPosition(const LevelData* level);
    // Of two planets equally far away, the earlier.
    static PlanetData* GetFurthestPlanetFromPosition(const LevelData* level, Vec3 position, float& distance);
    static float GetFurthestPlanetDistanceFromPosition(const LevelData* level, Vec3 position);
    static float GetMinY(const LevelData* level);
    static PlanetData* GetStartingPlanet(const LevelData* level);

    // The ships that a reward brings; the human's unless an owner is named.
    static int GetReinforcementNonPermanentNumberOfUnits(const LevelData* level);
    static int GetReinforcementNonPermanentNumberOfUnits(const LevelData* level, PlayerName ownerName);

    // Shares only the read-only AI settings and end sequence with its source.
    static std::shared_ptr<LevelData> Copy(const LevelData* level);
};

}  // namespace VX::Level::Data
