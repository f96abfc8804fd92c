#pragma once

#include "battle/planets/PlanetType.h"
#include "engine/scene/Component.h"

class Renderer;

// Gives a planet's ring the textures of its type. They lie over the material, which all rings share.
class PlanetRing final : public Component {
public:
    void Declare(Fields& fields) override;

    void SetType(PlanetRingType ringType);

private:
    Ref<Renderer> ringRenderer;
};
