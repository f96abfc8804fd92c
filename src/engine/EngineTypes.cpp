#include "engine/content/Asset.h"
#include "engine/content/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

void RegisterEngineTypes() {
    // Drawing
    Types::Add<Camera, Light, Material, Mesh, MeshRenderer, SpriteRenderer>();

    // Effects and animation

    // Input and interface

    // Sound
}
