#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "levels/data/SkyboxType.h"

class Material;
class ShaderProperty;
enum class SkyboxTransparencyType;

// The sky behind a level. Three fades run independently, also during a pause: showing and hiding, the player's
// transparency setting, and the change from one sky to the next. It starts hidden.
class SkyboxController final : public Component {
public:
    void Initialize();

    void ToggleSkybox(bool isEnabled);
    void ToggleSkyboxImmediately(bool isEnabled);
    // The scene's first sky is there at once; a later one is faded over the one before.
    void SetSkybox(SkyboxType type);

private:
    void RuntimeDataManager_OnSkyboxTransparencyToggled(SkyboxTransparencyType transparency);
    // Replaces `fade`.
    void Fade(Tween& fade, ShaderProperty property, float to);

    std::shared_ptr<Material> skyboxMaterial;
    Tween skyboxToggleTween;
    Tween skyboxAlphaTween;
    Tween skyboxCubemapTween;
    bool isSkyboxEnabled = false;  // as last asked for, also while the fade runs
    SkyboxType skyboxType = SkyboxType::None;
};
