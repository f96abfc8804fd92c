#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Component.h"

struct DrawView;

// Looks along its object's +z in perspective, filling the screen. A frame shows what the main camera sees, and over
// that what each overlay camera in its stack sees. Screen points are pixels from the bottom left corner, with z the
// distance in front of the camera. It works without a graphics device.
class Camera final : public Component, public ActiveList<Camera> {
public:
    // Of the active cameras that are no overlay, the one enabled last; null when there is none.
    static Camera* Main();

    void Declare(Fields& fields) override;

    // Vertical, in degrees. On a screen narrower than `fitAspect` the picture grows taller than this instead of losing
    // its sides, so it shows at least as much as it would at that aspect.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float Aspect() const;
    Color Background() const { return background; }
    float Bloom() const { return bloom; }
    bool SeesLayer(int layer) const;
    void SetLayers(std::vector<int> value) { layers = std::move(value); }

    void SetOverlay(bool value) { overlay = value; }
    std::vector<Ref<Camera>>& Stack() { return stack; }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // The pixels that a round thing facing the camera covers; empty when it is not all in front of the camera.
    Rect ScreenBoundsOfDisc(Vec3 center, float radius) const;
    // These start on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    DrawView View() const;

private:
    void OnEnabled() override { Join(); }
    void OnDisabled() override { Leave(); }

    // Half the width and height of what it sees one unit ahead.
    Vec2 HalfExtent() const;

    float fieldOfView = 60;
    float fitAspect = 0;  // width by height; 0 to keep the field of view on every screen
    float nearPlane = 0.3f;
    float farPlane = 2000;
    Color background = Color::Black;
    float bloom = 0.8f;       // how strongly bright things glow; 0 for not at all
    std::vector<int> layers;  // those it sees; all when empty
    bool overlay = false;
    std::vector<Ref<Camera>> stack;
};
