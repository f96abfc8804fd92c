#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "platform/ARTracking.h"

// The desktop's AR session: a room (templates/ar/Room.yaml) that the player walks with WASD and looks around in with
// the right mouse button. Features on the table and the floor are recognised one by one while they are in view, and a
// plane is found once enough of its own are known.
class SimulatedRoom final : public ARTracking {
public:
    SimulatedRoom();
    ~SimulatedRoom() override;

    void Update() override;

    Pose CameraPose() const override;
    void Raycast(const Ray& ray, ARTrackable kind, std::vector<ARHit>& hits) const override;
    std::span<const Vec3> Points() const override { return points; }

    void ShowBackground(SceneObject* sessionSpace) override;
    void SetBackgroundMaterial(const std::shared_ptr<Material>& material) override;

    std::optional<Quat> Attitude() const override;
    Vec3 Acceleration() const override;

private:
    // Level, and a rectangle with its corners cut.
    struct Plane {
        std::optional<float> Intersect(const Ray& ray, ARTrackable kind) const;

        Vec3 centre;
        Vec2 halfSize;
        int knownFeatures = 0;
    };
    struct Feature {
        Vec3 position;
        size_t plane;
    };

    void Walk();
    void Recognise();
    bool IsInView(const Feature& feature) const;

    std::vector<Plane> planes;  // the table, then the floor
    std::vector<Feature> unknownFeatures;
    size_t nextFeature = 0;
    std::vector<Vec3> points;

    Vec3 position{0, 1.5f, -1};
    float pitch = 37;  // at the middle of the table
    float yaw = 0;
    Ref<SceneObject> room;
    Ref<SceneObject> keysHint;
};
