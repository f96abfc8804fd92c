#include "engine/content/Asset.h"
#include "engine/content/Types.h"
#include "engine/scene/Component.h"

void RegisterEngineTypes() {
    // Drawing

    // Effects and animation

    // Input and interface

    // Sound
}
