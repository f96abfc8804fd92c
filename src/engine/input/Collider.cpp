/*
 * Finds the nearest collider on a ray by moving the ray into each collider's own space, where the
 * shape is a plain sphere or box around the origin. Raycast walks the joined colliders and each
 * shape's Intersect answers with a distance. The local direction is not normalized, so these
 * distances stay comparable between objects of different scale.
 */
#include "engine/input/Collider.h"

#include "engine/content/Fields.h"

std::optional<Collider::Hit> Collider::Raycast(const Ray& ray) {
    std::optional<Hit> nearest;
    for (Collider* collider : Members()) {
        const SceneObject& object = *collider->Object();
        const Vec3 scale = object.WorldScale();
        // An object that is flat along an axis would make the division by scale below fail.
        if (scale.x * scale.y * scale.z == 0) continue;

        const std::optional<float> distance = collider->Intersect(object.PointToLocal(ray.origin) - collider->center,
                                                                  object.DirectionToLocal(ray.direction) / scale);
        // A negative distance means that the entry lies behind the ray's start. On a tie the
        // collider that joined first stays.
        if (distance && *distance >= 0 && (!nearest || *distance < nearest->distance)) nearest = {collider, *distance};
    }
    return nearest;
}

void Collider::Declare(Fields& fields) { fields.Add("center", center); }

Vec3 Collider::WorldCenter() const { return Object()->PointToWorld(center); }

float Collider::WorldRadius() const {
    // A mirrored object has a negative scale, hence the absolute value.
    const Vec3 half = glm::abs(HalfSize() * Object()->WorldScale());
    return std::max({half.x, half.y, half.z});
}

void SphereCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Add("radius", radius);
}

std::optional<float> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    // Where the ray passes closest to the centre. From (0, 0, -5) along (0, 0, 2) with radius 1
    // this is 2.5, and the entry is 2.5 - sqrt(1 / 4) = 2.
    const float nearest = -glm::dot(origin, direction) / Math::SqrLength(direction);
    const float sqrHalfChord = radius * radius - Math::SqrLength(origin + direction * nearest);
    if (sqrHalfChord < 0) return std::nullopt;
    return nearest - std::sqrt(sqrHalfChord / Math::SqrLength(direction));
}

void BoxCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Add("size", size);
}

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    // Distances to the two planes of each axis. The ray is inside the box from its latest entry to
    // its earliest exit, and misses when the entry comes after the exit.
    const Vec3 toLow = (-0.5f * size - origin) / direction;
    const Vec3 toHigh = (0.5f * size - origin) / direction;
    const Vec3 entries = glm::min(toLow, toHigh);
    const Vec3 exits = glm::max(toLow, toHigh);
    const float entry = std::max({entries.x, entries.y, entries.z});
    if (entry > std::min({exits.x, exits.y, exits.z})) return std::nullopt;
    return entry;
}
