/*
 * Plays an AR session inside a loaded room. The constructor measures two planes from the room
 * template and scatters features over them; Update then moves the camera and tests one feature
 * from the new pose. A recognised feature moves from unknownFeatures to points and raises its
 * plane's count, which Raycast compares with a threshold before the plane can be hit. The visible
 * room is instantiated separately by ShowBackground, so tracking does not depend on it.
 */
#include "platform/desktop/SimulatedRoom.h"

#include "engine/content/NamesInCode.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

const TemplateName<> RoomPath{"templates/ar/Room.yaml"};
const TemplateName<> KeysHintPath{"templates/ar/KeysHint.yaml"};

// Indices into planes. They hold because the constructor pushes TableTop before Floor.
constexpr size_t Table = 0;
constexpr size_t Floor = 1;
constexpr int FeaturesPerPlane = 90;
constexpr int FeaturesToFindPlane = 25;
constexpr float CornerCut = 0.06f;  // metres
constexpr float ViewAngle = 42;     // from the middle of the picture

constexpr float WalkingSpeed = 0.9f;       // metres a second
constexpr float WallDistance = 0.6f;       // as close as the player gets
constexpr float LookPerScreenHeight = 70;  // degrees
constexpr float MaxPitch = 85;

float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input::IsKeyHeld(positive)) - static_cast<float>(Input::IsKeyHeld(negative));
}

}  // namespace

SimulatedRoom::SimulatedRoom() {
    // The planes are the tops of two of the room's boxes.
    const Template<> layout = Content::LoadTemplate(RoomPath);
    for (const char* name : {"TableTop", "Floor"}) {
        const SceneObject* box = layout->FindDescendant(name);
        // Takes the box for a unit cube around its origin: half of up is then the middle of its
        // top, and a scale of 1.2 by 0.8 gives half sizes of 0.6 and 0.4. Rotation is not carried
        // over, so Intersect measures along the world's x and z.
        planes.push_back({box->PointToWorld(Axis::Up / 2.0f), Vec2(box->WorldScale().x, box->WorldScale().z) / 2.0f});
    }

    RandomStream random(1);
    for (int i = 0; i < FeaturesPerPlane; ++i) {
        for (const size_t plane : {Table, Floor}) {
            // Braces make C++ evaluate the two draws from left to right, so x gets the first with
            // every compiler.
            const Vec2 offset = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * planes[plane].halfSize;
            unknownFeatures.push_back({planes[plane].centre + Vec3(offset.x, 0, offset.y), plane});
        }
    }
}

SimulatedRoom::~SimulatedRoom() {
    for (SceneObject* object : {room.Get(), keysHint.Get()}) {
        if (object) object->Destroy();
    }
}

void SimulatedRoom::Update() {
    Walk();
    Recognise();
}

void SimulatedRoom::Walk() {
    if (Input::IsMouseButtonHeld(MouseButton::Right) && Screen::Height() > 0) {
        // Both axes are divided by the height, so the turn does not depend on the resolution: a
        // drag over half the height turns by 35 degrees.
        const Vec2 turn = Input::MouseDelta() * LookPerScreenHeight / Screen::Size().y;
        yaw += turn.x;
        pitch = Math::Clamp(pitch - turn.y, -MaxPitch, MaxPitch);
    }

    // Normalized so that a diagonal is no faster than a straight walk. It relies on Normalized
    // returning zero for the zero vector that it gets with no key held.
    const Vec3 direction = Math::Normalized(Vec3(KeyAxis(Key::A, Key::D), 0, KeyAxis(Key::S, Key::W)));
    // Leaves out the pitch, so that looking down neither slows the player nor changes the height.
    position += Math::Euler(0, yaw, 0) * direction * WalkingSpeed * Time::UnscaledDeltaTime();

    const Plane& floor = planes[Floor];
    // The infinite y leaves the height alone. A floor with a half size of 2 lets the player go 1.4
    // from its centre.
    const Vec3 reach(floor.halfSize.x - WallDistance, Math::Infinity, floor.halfSize.y - WallDistance);
    position = glm::clamp(position, floor.centre - reach, floor.centre + reach);
}

// Looks at one feature a frame.
void SimulatedRoom::Recognise() {
    if (unknownFeatures.empty()) return;

    // Wraps at the end of the list, also after an erase: removing index 4 of 5 leaves 4 % 4 = 0.
    nextFeature %= unknownFeatures.size();
    const Feature feature = unknownFeatures[nextFeature];
    if (!IsInView(feature)) {
        ++nextFeature;
        return;
    }
    points.push_back(feature.position);
    ++planes[feature.plane].knownFeatures;
    // The next feature slides into this index, so nextFeature stays as it is.
    unknownFeatures.erase(unknownFeatures.begin() + static_cast<std::ptrdiff_t>(nextFeature));
}

bool SimulatedRoom::IsInView(const Feature& feature) const {
    const Ray sight{position, Math::Normalized(feature.position - position)};
    // The table hides a floor feature when the line of sight crosses its whole rectangle. The
    // table is the higher plane, so such a crossing comes before the feature.
    const bool isUnderTable = feature.plane == Floor && planes[Table].Intersect(sight, ARTrackable::PlaneWithinBounds);
    return !isUnderTable && Math::Angle(CameraPose().rotation * Axis::Forward, sight.direction) < ViewAngle;
}

Pose SimulatedRoom::CameraPose() const { return {position, Math::Euler(pitch, yaw, 0)}; }

// Appends to hits without clearing them. The counts do not go down, so a plane once found stays
// found.
void SimulatedRoom::Raycast(const Ray& ray, ARTrackable kind, std::vector<ARHit>& hits) const {
    // The camera is above both planes, and the table above the floor, so this is in order of distance.
    for (const Plane& plane : planes) {
        if (plane.knownFeatures < FeaturesToFindPlane) continue;
        if (const std::optional<float> distance = plane.Intersect(ray, kind))
            hits.push_back({{ray.At(*distance), Quat()}, *distance});
    }
}

std::optional<float> SimulatedRoom::Plane::Intersect(const Ray& ray, ARTrackable kind) const {
    constexpr float MaxDistance = 8;  // a plane is not guessed beyond this, however infinite

    // A plane is hit from above. Turning away level rays also keeps the division below from
    // dividing by zero.
    if (ray.direction.y >= 0) return std::nullopt;
    const float distance = (centre.y - ray.origin.y) / ray.direction.y;
    if (distance < 0 || distance > MaxDistance) return std::nullopt;
    if (kind == ARTrackable::PlaneWithinInfinity) return distance;

    const Vec3 offset = ray.At(distance) - centre;
    // How far the point is inside the nearest edge on each axis; negative means outside.
    const Vec2 toEdges = halfSize - glm::abs(Vec2(offset.x, offset.z));
    // A point 0.02 and 0.03 from two edges has a sum of 0.05, under 0.06, so it lies in the cut
    // corner of the polygon but still within the bounds.
    const float cut = kind == ARTrackable::PlaneWithinPolygon ? CornerCut : 0;
    return toEdges.x >= 0 && toEdges.y >= 0 && toEdges.x + toEdges.y >= cut ? std::optional(distance) : std::nullopt;
}

void SimulatedRoom::ShowBackground(SceneObject* sessionSpace) {
    if (room) return;
    room = Content::LoadTemplate(RoomPath).Instantiate(sessionSpace);
    keysHint = Content::LoadTemplate(KeysHintPath).Instantiate();
}

void SimulatedRoom::SetBackgroundMaterial(const std::shared_ptr<Material>& material) {
    // The material is not remembered, so it has an effect only after ShowBackground.
    if (!room) return;
    room->ForEachInChildren<MeshRenderer>(Inactive::Include, [&](MeshRenderer* piece) {
        // Read before the next line replaces the material it comes from. It is put back through
        // MaterialInstance, because the shared material is now common to the pieces.
        const Color paint = piece->SharedMaterial()->MainColor();
        piece->SetSharedMaterial(material);
        piece->MaterialInstance()->SetMainColor(paint);
    });
}

// A device that lies on its back, with the camera looking down, has no attitude; its z is the camera's -z.
std::optional<Quat> SimulatedRoom::Attitude() const {
    // Pitch 90 at yaw 0 gives no turn. Mirroring z makes (w, x, y, z) into (w, -x, -y, z), and the
    // result below is that with every sign flipped, which is the same rotation.
    const Quat turn = Math::Inverse(Math::Euler(90, 0, 0)) * CameraPose().rotation;
    return Quat(-turn.w, turn.x, turn.y, -turn.z);
}

// The world's down as the camera sees it, with z mirrored as in Attitude: (0, -1, 0) when looking
// level. Walking adds nothing to it.
Vec3 SimulatedRoom::Acceleration() const { return Math::Inverse(CameraPose().rotation) * -Axis::Up * Vec3(1, 1, -1); }
