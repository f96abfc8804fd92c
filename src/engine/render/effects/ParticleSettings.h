#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Gradient.h"

class Fields;
class Mesh;
class RandomStream;

// A number that is drawn anew for each particle. In content it is one number, or [min, max].
struct ParticleRange {
    float min = 0;
    float max = min;

    static ParticleRange FromNode(const Node& node);
    float Draw(RandomStream& random) const;
};

// Where particles are born and which way they leave, in the space of the system's object. In content:
//
//     shape: {kind: Sphere, radius: 1}                 # outwards; radius 0, the default, is a point
//     shape: {kind: Circle, radius: 3, thickness: 0}   # in the xy plane, outwards; thickness 0 is the rim alone
//     shape: {kind: Cone, radius: 0.1, angle: 15}      # from a disc, along +z within `angle` degrees
//     shape: {kind: Box, size: [4, 4, 1]}              # along +z
struct ParticleShape {
    enum class Kind { Sphere, Circle, Cone, Box };

    Kind kind = Kind::Sphere;
    float radius = 0;
    float thickness = 1;  // the share of the radius, from the outside in, that is filled
    float angle = 25;
    Vec3 size{1};

    void Declare(Fields& fields);
    Ray Draw(RandomStream& random) const;
};
ENUM_NAMES(ParticleShape::Kind, Sphere, Circle, Cone, Box)

// The authored fields of a ParticleSystem, under their names in content. Times are seconds, angles degrees; lengths
// and speeds scale with the system's object.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 1;

        void Declare(Fields& fields);
    };
    enum class Space {
        Local,  // particles move with the object
        World,  // they are left behind; see EffectSpace
    };
    enum class Facing {
        Camera,
        Velocity,  // the texture's +u leads, drawn out by `aspect` and `stretch`
        Flat,      // in the xy plane of the object
    };

    // Timing
    float duration = 1;  // of the emission, or of one round of it
    bool loop = false;
    float delay = 0;
    bool playOnEnable = false;
    bool prewarm = false;  // a loop starts as if it had long been running
    bool unscaledTime = false;

    // Emission
    float rate = 0;              // a second
    float rateOverDistance = 0;  // for each unit that the object moves
    std::vector<Burst> bursts;   // [{time: 0, count: 20}]
    int maxParticles = 500;
    ParticleShape shape;
    Space space = Space::Local;

    // At birth
    ParticleRange lifetime{1};
    ParticleRange speed{0};  // negative goes inwards
    ParticleRange size{1};
    ParticleRange rotation{0};
    ParticleRange spin{0};  // a second
    Gradient color;         // each particle takes a random place in it

    // Over a particle's life, which runs from 0 to 1
    Curve sizeOverLife{1.0f};
    Gradient colorOverLife;
    float drag = 0;        // speed falls to a third in about 1 / drag seconds
    Vec3 acceleration{0};  // along the axes of the particles' space
    float swirl = 0;       // a second, about the object's z axis; for local space

    // Looks
    Facing facing = Facing::Camera;
    float aspect = 1;            // length by width
    float stretch = 0;           // adds the way covered in this many seconds to the length
    std::shared_ptr<Mesh> mesh;  // draws tumbling copies of it in place of quads

    void Declare(Fields& fields);
    // The most that can be alive at once.
    int Capacity() const;
};
ENUM_NAMES(ParticleSettings::Space, Local, World)
ENUM_NAMES(ParticleSettings::Facing, Camera, Velocity, Flat)
