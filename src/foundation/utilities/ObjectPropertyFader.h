#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Renderer;
class SpriteRenderer;

// Fades renderers out as the camera comes near: they are invisible up to `minDistance` and whole from `maxDistance`.
// It works through their own properties and leaves the shared materials alone.
class ObjectPropertyFader final : public Component {
public:
    // A listener unregisters before it ends.
    class Listener {
    public:
        virtual void UpdateAlpha(float alpha) = 0;

    protected:
        virtual ~Listener() = default;
    };

    void Declare(Fields& fields) override;

    void Initialize();
    // Starts the renderers' own properties from their materials' values.
    void SetInitialPropertyBlocks();
    void RegisterListener(Listener* listener);
    void UnregisterListener(Listener* listener);
    void UpdateAlpha(Vec3 cameraPosition);

private:
    float AlphaAt(float distance) const;

    float minDistance = 5;
    float maxDistance = 10;
    std::vector<Ref<Renderer>> alphaRenderers;  // fade through "_Alpha"
    std::vector<Ref<Renderer>> colorRenderers;  // fade through their main colour
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    bool setInitialPropertyBlocks = false;

    std::vector<Listener*> listeners;
};
