#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Graphic;
class Text;

// A hint that a tutorial makes from a template, shows and hides as it likes, and destroys.
class TutorialObject : public Component {
public:
    virtual void Initialize() { Hide(); }
    virtual void Show();
    virtual void Hide();
    virtual void Dispose() {}
};

class TutorialOnScreenText final : public TutorialObject {
public:
    void Declare(Fields& fields) override;
    void SetText(std::string_view message);

private:
    Ref<Text> text;
};

// A hint in the world that turns with the camera.
class TutorialWorldSpaceObject : public TutorialObject {
public:
    void Initialize() override;

protected:
    virtual void FaceCamera();

    Ref<SceneObject> targetTransform;

private:
    void Update() override;
};

// A text in the world. It stays upright when the camera rolls. It points at the planet where it stands, from above
// its labels, or from below them when above it would leave the screen or cover another planet or its labels.
class TutorialWorldSpacePopup final : public TutorialWorldSpaceObject {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;
    void Show() override;
    void SetText(std::string_view message);
    void SetGraphicsColor(Color color);

    bool IsBelow() const { return isBelow; }

private:
    void FaceCamera() override;
    void StandClear();
    void Place(bool below, float reach);
    Rect ScreenBounds() const;

    Ref<Text> text;
    std::vector<Ref<Graphic>> colorableGraphics;
    Ref<SceneObject> pointer;  // an arrow that points down, under the pane
    Ref<SceneObject> pane;

    Vec2 pointerPosition{0};  // as authored, above a planet of the least reach
    Vec2 panePosition{0};
    bool isBelow = false;
};
