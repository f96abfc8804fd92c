/*
 * Drives the sky through its material: two alphas and the blend between two cube maps. Initialize
 * has to come before the other calls, as it fetches the material that they write to. Each of the
 * three properties has its own tween, so a new fade replaces only the one on the same property.
 */
#include "levels/skybox/SkyboxController.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/skybox/SkyboxSettingsContainer.h"

namespace {

constexpr ShaderProperty TransparencyAlpha{"_SkyboxAlpha1"};
constexpr ShaderProperty ToggleAlpha{"_SkyboxAlpha2"};
constexpr ShaderProperty CurrentCubemap{"_Cubemap1"};
constexpr ShaderProperty FormerCubemap{"_Cubemap2"};
constexpr ShaderProperty FormerCubemapShare{"_CubemapBlend"};

constexpr float FadeSeconds = 1;
constexpr float SemiTransparentAlpha = 0.7f;

float GetSkyboxAlphaFromTransparencyType(SkyboxTransparencyType transparency) {
    if (transparency == SkyboxTransparencyType::Solid) return 1;
    return transparency == SkyboxTransparencyType::SemiTransparent ? SemiTransparentAlpha : 0;
}

}  // namespace

void SkyboxController::Initialize() {
    skyboxMaterial = Object()->Get<MeshRenderer>()->MaterialInstance();
    // Writes the current flag into the material, which is still false unless something has changed
    // it.
    ToggleSkyboxImmediately(isSkyboxEnabled);

    const bool isAR = GameConfigExtensions::IsAR(GameConfig::SelectedXRMode());
    // At the start the player's setting counts only in AR; in other modes the sky begins opaque.
    const float alpha = isAR ? GetSkyboxAlphaFromTransparencyType(RuntimeDataManager::SkyboxTransparency()) : 1;
    skyboxMaterial->SetFloat(TransparencyAlpha, alpha);
    if (alpha <= 0) Object()->SetActive(false);

    RuntimeDataManager::OnSkyboxTransparencyToggled.Add(
        this, &SkyboxController::RuntimeDataManager_OnSkyboxTransparencyToggled);
}

void SkyboxController::ToggleSkybox(bool isEnabled) {
    // Compares with the last request and not with the alpha on show, so repeating a request during
    // its fade does not restart it.
    if (isEnabled == isSkyboxEnabled) return;
    isSkyboxEnabled = isEnabled;
    Fade(skyboxToggleTween, ToggleAlpha, isEnabled ? 1 : 0);
}

void SkyboxController::ToggleSkyboxImmediately(bool isEnabled) {
    // A fade left running would overwrite the value set below.
    skyboxToggleTween.Kill();
    isSkyboxEnabled = isEnabled;
    skyboxMaterial->SetFloat(ToggleAlpha, isEnabled ? 1 : 0);
}

void SkyboxController::SetSkybox(SkyboxType type) {
    if (type == skyboxType) return;

    // Has to be read before the type is overwritten.
    const bool isFirst = skyboxType == SkyboxType::None;
    skyboxType = type;
    // The current cube map has to be copied before it is replaced, or both slots would hold the
    // new sky. With the former share at 1 the old sky is still the one on show, and the fade to 0
    // brings in the new one.
    skyboxMaterial->SetTexture(FormerCubemap, skyboxMaterial->GetTexture(CurrentCubemap));
    skyboxMaterial->SetTexture(CurrentCubemap,
                               SettingsConnector::Instance()->SkyboxSettingsContainer()->GetSkyboxCubemap(type));
    skyboxMaterial->SetFloat(FormerCubemapShare, isFirst ? 0 : 1);
    if (!isFirst) Fade(skyboxCubemapTween, FormerCubemapShare, 0);
}

void SkyboxController::RuntimeDataManager_OnSkyboxTransparencyToggled(SkyboxTransparencyType transparency) {
    const float alpha = GetSkyboxAlphaFromTransparencyType(transparency);
    // An earlier fade to 0 may have switched the object off, and a fade in would then stay unseen.
    Object()->SetActive(true);
    Fade(skyboxAlphaTween, TransparencyAlpha, alpha);
    // Switched off only at the end, so that the fade out can be seen.
    if (alpha <= 0) skyboxAlphaTween.OnComplete([this] { Object()->SetActive(false); });
}

void SkyboxController::Fade(Tween& fade, ShaderProperty property, float to) {
    const auto set = [this, property](float value) { skyboxMaterial->SetFloat(property, value); };
    fade.Kill();
    // Starts from the present value, so a reversed fade does not jump: turned back at 0.4, it runs
    // from 0.4 to 0, again in a full second.
    fade =
        Tween::FromTo(this, skyboxMaterial->GetFloat(property), to, FadeSeconds, set).Eased(Ease::InOutQuad).Unscaled();
}
