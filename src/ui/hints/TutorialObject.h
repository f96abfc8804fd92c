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

// A text in the world. It stays upright when the camera rolls.
class TutorialWorldSpacePopup final : public TutorialWorldSpaceObject {
public:
    void Declare(Fields& fields) override;
    void Show() override;
    void SetText(std::string_view message);
    void SetGraphicsColor(Color color);

private:
    void FaceCamera() override;

    Ref<Text> text;
    std::vector<Ref<Graphic>> colorableGraphics;
};
