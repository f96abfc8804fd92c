/*
 * Holds the templates and values from which the level preview's planets, ship groups, scanner and
 * reinforcement markers are built. Declare ties the private members to content, and other code
 * reads them through const getters, so it can instantiate the templates but not replace them.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/ImpactFeedback.h"

class HologramPlanet;
class HologramSpaceshipGroup;
class HologramSpawnerPoint;
class ScannerFXController;

// The templates and tunables of the level preview.
class HologramLevelSettings final : public Asset {
public:
    void Declare(Fields& fields) override;

    ZQ::Haptics::ImpactFeedback HologramTapFeedbackStrength() const { return hologramTapFeedbackStrength; }
    // The leading :: is required here and in the getters below. Inside the class the getter's name
    // hides the global class of the same name, so without it the template argument would name a
    // function.
    const Template<::ScannerFXController>& ScannerFXController() const { return scannerFXController; }
    const Template<::HologramPlanet>& HologramPlanet() const { return hologramPlanet; }
    const Template<::HologramSpaceshipGroup>& HologramSpaceshipGroup() const { return hologramSpaceshipGroupPrefab; }
    int HologramSpaceshipGroupSize() const { return hologramSpaceshipGroupSize; }
    const Template<>& StartLevelHint() const { return startLevelHint; }
    const Template<::HologramSpawnerPoint>& HologramSpawnerPoint() const { return hologramSpawnerPoint; }

private:
    ZQ::Haptics::ImpactFeedback hologramTapFeedbackStrength = ZQ::Haptics::ImpactFeedback::Medium;
    Template<::ScannerFXController> scannerFXController;
    Template<::HologramPlanet> hologramPlanet;
    Template<::HologramSpaceshipGroup> hologramSpaceshipGroupPrefab;
    int hologramSpaceshipGroupSize = 6;
    Template<> startLevelHint;
    Template<::HologramSpawnerPoint> hologramSpawnerPoint;
};
