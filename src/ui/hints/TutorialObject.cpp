/*
 * Shows, hides and places the hints of a tutorial. A world-space hint takes the main camera as its
 * target in Initialize and turns with it on each Update. The popup extends that turn: FaceCamera
 * leads to StandClear, which tries a side of the planet with Place, measures the result with
 * ScreenBounds and settles on a side. The positions stored by Initialize are the base of each
 * placement, so Initialize has to come before the first Show.
 */
#include "ui/hints/TutorialObject.h"

#include <algorithm>

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "levels/LevelController.h"

namespace {

constexpr float SamePlace = 0.5f;  // world units between a popup and the planet that it points at
constexpr float Gap = 8;           // in the popup's own units, between its pointer and the labels

}  // namespace

void TutorialObject::Show() { Object()->SetActive(true); }

void TutorialObject::Hide() { Object()->SetActive(false); }

void TutorialOnScreenText::Declare(Fields& fields) { fields.Add("text", text); }

void TutorialOnScreenText::SetText(std::string_view message) { text->SetText(message); }

void TutorialWorldSpaceObject::Initialize() {
    targetTransform = GameManager::Instance()->GameController()->MainCamera();
    Hide();
}

void TutorialWorldSpaceObject::FaceCamera() { Object()->SetRotation(targetTransform->Rotation()); }

void TutorialWorldSpaceObject::Update() {
    // The target is empty until Initialize has run, and FaceCamera dereferences it.
    if (targetTransform) FaceCamera();
}

void TutorialWorldSpacePopup::Declare(Fields& fields) {
    fields.Add("text", text);
    fields.Add("colorableGraphics", colorableGraphics);
    fields.Add("pointer", pointer);
    fields.Add("pane", pane);
}

void TutorialWorldSpacePopup::Initialize() {
    // The authored positions are read once, before Place starts to overwrite them. Reading them
    // again later would take an already lifted or mirrored layout for the authored one.
    if (pointer && pane) {
        pointerPosition = pointer->Get<RectLayout>()->AnchoredPosition();
        panePosition = pane->Get<RectLayout>()->AnchoredPosition();
    }
    TutorialWorldSpaceObject::Initialize();
}

void TutorialWorldSpacePopup::Show() {
    // Turned and placed before it is activated, so that it does not appear with the pose and side
    // of its last showing.
    if (targetTransform) FaceCamera();
    TutorialObject::Show();
}

void TutorialWorldSpacePopup::SetText(std::string_view message) { text->SetText(message); }

void TutorialWorldSpacePopup::SetGraphicsColor(Color color) {
    for (Graphic* graphic : colorableGraphics) graphic->SetColor(color);
}

void TutorialWorldSpacePopup::FaceCamera() {
    // Looks along the camera's own direction, not at the camera, so the text lies parallel to the
    // view wherever it stands on the screen.
    Object()->LookAt(Object()->Position() + targetTransform->Forward());
    StandClear();
}

void TutorialWorldSpacePopup::StandClear() {
    const Camera* camera = targetTransform->Get<Camera>();
    const LevelController* level = LevelController::Current();
    const PlanetController* planets = level ? level->PlanetController() : nullptr;
    if (!camera || !planets || !pointer || !pane) return;

    // Stays 0 when no planet is within SamePlace, and the popup is then placed as for a planet
    // without reach.
    float reach = 0;
    std::vector<Rect> others;
    for (const Planet* planet : planets->Planets()) {
        if (!planet || !planet->Info()) continue;
        const float planetReach = planet->Info()->Scalar()->Reach();
        const Vec3 middle = planet->Object()->Position();
        if (glm::length(middle - Object()->Position()) < SamePlace) {
            reach = planetReach;
        } else if (const Rect seen = camera->ScreenBoundsOfDisc(middle, planetReach); seen.Size().x > 0) {
            others.push_back(seen);
        }
    }

    // The side that it stands on now, while that is clear; else the other, if that is.
    const auto isClear = [&](bool below) {
        // The trial really moves the popup, because its bounds can only be measured on the placed
        // layout.
        Place(below, reach);
        const Rect bounds = ScreenBounds();
        return Screen::SafeArea().Encloses(bounds) &&
               std::ranges::none_of(others, [&](Rect other) { return bounds.Overlaps(other); });
    };
    // The other side is tried only when the current one is not clear. If neither is, the side
    // stays as it was, so the popup does not flip back and forth on each update.
    if (!isClear(isBelow) && isClear(!isBelow)) isBelow = !isBelow;
    // The last trial may have left the popup on the rejected side, so the chosen one is applied
    // again.
    Place(isBelow, reach);
}

// Authored above the labels of a planet of the least reach; the pointer keeps its gap to them.
void TutorialWorldSpacePopup::Place(bool below, float reach) {
    auto* arrow = pointer->Get<RectLayout>();
    auto* body = pane->Get<RectLayout>();
    const float scale = Object()->WorldScale().y;
    // Distance from the popup's origin to the arrow's tip as authored, taking the arrow's position
    // as its middle.
    const float gap = pointerPosition.y - arrow->Size().y / 2;
    // Reach is in world units and is divided by the scale to get the popup's units. With a reach
    // of 50, a scale of 2 and a gap of 20, the lift is 25 + 8 - 20 = 13. It is never negative, so
    // the popup does not come closer than authored, and a scale of 0 gives no lift instead of a
    // division by zero.
    const float lift = std::max(0.0f, scale > 0 ? reach / scale + Gap - gap : 0);
    const float side = below ? -1 : 1;
    arrow->SetAnchoredPosition({pointerPosition.x, side * (pointerPosition.y + lift)});
    pointer->SetLocalRotation(Math::Euler(0, 0, below ? 180 : 0));
    // The pane grows away from the planet: up from its lower edge when above, down from its upper
    // edge when below.
    body->SetPivot({0.5f, below ? 1 : 0});
    body->SetAnchoredPosition({panePosition.x, side * (panePosition.y + lift)});
    // In a trial, ScreenBounds reads the corners right after this, so the layout must be up to
    // date.
    Object()->Get<RectLayout>()->Refresh();
}

Rect TutorialWorldSpacePopup::ScreenBounds() const {
    const Camera* camera = targetTransform->Get<Camera>();
    // Starts inside out, so that the first corner replaces both ends. The camera, pointer and pane
    // are not checked here; StandClear has done so.
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    for (const SceneObject* part : {pointer.Get(), pane.Get()}) {
        for (const Vec3& corner : part->Get<RectLayout>()->WorldCorners()) {
            const Vec2 point(camera->WorldToScreenPoint(corner));
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    return bounds;
}
