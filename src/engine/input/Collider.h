#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Component.h"

// A solid that pointers can hit, in its object's own space. Nothing collides with it.
class Collider : public Component, public ActiveList<Collider> {
public:
    struct Hit {
        Collider* collider;
        float distance;
    };

    // The nearest enabled collider along the ray. One that the ray starts inside is not hit.
    static std::optional<Hit> Raycast(const Ray& ray);

    void Declare(Fields& fields) override;
    Vec3 WorldCenter() const;
    float WorldRadius() const;  // half its greatest width

protected:
    void OnEnabled() override { Join(); }
    void OnDisabled() override { Leave(); }

private:
    virtual Vec3 HalfSize() const = 0;
    // Relative to the centre. The result counts lengths of `direction`, which is not of unit length.
    virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;

    Vec3 center;
};

//     SphereCollider: {radius: 1.5, center: [0, 0, 0]}
class SphereCollider final : public Collider {
public:
    void Declare(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 HalfSize() const override { return Vec3(radius); }

    float radius = 0.5f;
};

//     BoxCollider: {size: [2, 0.1, 2], center: [0, 0, 0]}
class BoxCollider final : public Collider {
public:
    void Declare(Fields& fields) override;

private:
    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 HalfSize() const override { return size * 0.5f; }

    Vec3 size{1};
};
