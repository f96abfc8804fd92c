/*
 * Fades the screen to black, has the BaseLoader exchange the scenes, and fades back. The end of
 * each stage starts the next: the black fade calls BeginLoading, the BaseLoader's completion event
 * starts the fade out, and the end of that calls FinishLoading, which releases the request.
 */
#include "flow/loading/SceneLoader.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "flow/loading/BaseLoader.h"

namespace {

Tween Fade(const Tracked* owner, Image* image, float alpha, float seconds) {
    return Tween::Property(owner, image, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds).Unscaled();
}

}  // namespace

void SceneLoader::LoadScene(std::string targetSceneName) {
    // A second request would otherwise overwrite the name of the target while the first is still
    // loading.
    if (!IsLoading()) BaseLoader::LoadScene(std::move(targetSceneName));
}

bool SceneLoader::IsLoading() { return BaseLoader::IsLoading(); }

void SceneLoader::Declare(Fields& fields) {
    fields.Add("baseLoader", baseLoader);
    fields.Add("vignetteImage", vignetteImage);
    fields.Add("blackImage", blackImage);
    fields.Add("vignetteFadeDuration", vignetteFadeDuration);
    fields.Add("blackImageFadeInDuration", blackImageFadeInDuration);
    fields.Add("blackImageFadeOutDuration", blackImageFadeOutDuration);
    fields.Check(
        "vignetteFadeDuration", [this] { return vignetteFadeDuration <= blackImageFadeInDuration; },
        "must end before the screen is black");
}

void SceneLoader::OnCreated() {
    baseLoader->OnLoadSequenceComplete.Add(this, &SceneLoader::BaseLoader_OnLoadSequenceComplete);
    vignetteImage->SetAlpha(0);
    blackImage->SetAlpha(0);
    OnLoadingAnimationInStart();

    Fade(this, vignetteImage, 1, vignetteFadeDuration);
    Fade(this, blackImage, 1, blackImageFadeInDuration).OnComplete([this] { BeginLoading(); });
}

void SceneLoader::BeginLoading() {
    // Raised before the load starts, so that listeners still find the old scene.
    OnLoadingAnimationInComplete();
    baseLoader->StartLoading();
}

void SceneLoader::BaseLoader_OnLoadSequenceComplete() {
    OnLoadingAnimationOutStart();
    // The black image is still at full alpha here, so the vignette goes without a fade.
    vignetteImage->SetAlpha(0);
    Fade(this, blackImage, 0, blackImageFadeOutDuration).Eased(Ease::InSine).OnComplete([this] { FinishLoading(); });
    OnLoadProcessComplete();
}

void SceneLoader::FinishLoading() {
    // IsLoading still answers true to these listeners, since the request is cleared only
    // afterwards.
    OnLoadingAnimationOutComplete();
    baseLoader->CompleteLoading();
}
