#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "levels/decorations/Decoration.h"

class ParticleSystem;
class Renderer;
class SpaceshipBigController;
class SpaceshipBigUnit;
class Starfield;

struct DecorationRotationSettings {
    void Declare(Fields& fields);

    float speed = 0;       // degrees a second
    Vec3 axis = Axis::Up;  // in the body's own space
};

// One rigid body, such as an asteroid. It pops up, and turns while it is executed.
class DecorationSolid : public Decoration {
public:
    void Declare(Fields& fields) override;
    void Initialize(const DecorationData& decorationData) override;
    void Execute() override;
    void AnimateIn(float delay) override;
    void HideImmediately() override;

    SceneObject* DecorationTransform() const { return decorationTransform; }

protected:
    Ref<SceneObject> decorationTransform;
    float scale = 1;

private:
    DecorationRotationSettings decorationRotationSettings;
};

// Rigid bodies that pop up one after another, the last first, each to the size that it was authored at.
class DecorationSolidArray final : public Decoration {
public:
    void Declare(Fields& fields) override;
    void Initialize(const DecorationData& decorationData) override;
    void Execute() override;
    void AnimateIn(float delay) override;
    void HideImmediately() override;

private:
    std::vector<Ref<DecorationSolid>> decorations;
    std::vector<Vec3> scales;  // of each of them
};

// A station that grows out of a flat disc and then switches its lights on.
class DecorationSolidSpaceStation final : public DecorationSolid {
public:
    void Declare(Fields& fields) override;
    void AnimateIn(float delay) override;
    void HideImmediately() override;

private:
    void ToggleRenderers(bool enable);

    std::vector<Ref<Renderer>> spaceStationRenderers;
    std::vector<Ref<ParticleSystem>> spaceStationParticles;
};

class DecorationStarfield final : public Decoration {
public:
    void Declare(Fields& fields) override;
    void Initialize(const DecorationData& decorationData) override;
    void AnimateIn(float delay) override;
    void HideImmediately() override;

private:
    Ref<Starfield> starField;
    Color defaultColor;
};

// A flight of the big spaceship past the battle. It has a wait of its own, so it takes no delay.
class DecorationSpaceshipBigPath final : public Decoration {
public:
    void Declare(Fields& fields) override;
    void Initialize(const DecorationData& decorationData) override;
    void Execute() override;
    void AnimateIn(float delay) override;
    void HideImmediately() override;

    const Template<SpaceshipBigUnit>& SpaceshipBigPrefab() const;

private:
    Ref<SpaceshipBigController> spaceshipBigController;
};
