#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class AudioSource;
class Button;
class MeshRenderer;
class Trail;

// Runs the scene that shows every part of the engine at once: swarms circle this object, a panel pops up, and its
// button plays a sound and gives the ships the next colours.
class Showcase final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    struct Flight {
        Ref<SceneObject> ship;
        Ref<MeshRenderer> renderer;
        Ref<Trail> trail;
        Quat plane;
        float radius;
        float angle;  // degrees
    };

    void Start() override;
    void Update() override;

    void Launch(int index);
    void Paint();
    void Button_OnClick();

    Ref<SceneObject> ship;  // inactive, to be copied
    int shipCount = 500;
    float orbitRadius = 4.5f;
    float shipSpeed = 3;
    std::vector<Color> colors;  // one swarm for each
    Ref<SceneObject> panel;
    Ref<Button> button;
    Ref<AudioSource> sound;

    std::vector<Flight> flights;
    int clicks = 0;
};
