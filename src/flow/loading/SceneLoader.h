#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class BaseLoader;
class Image;

// Switches scenes behind a black curtain, which takes all input until it has lifted. It runs in unscaled time, so a
// paused game does not hold it up.
class SceneLoader final : public Component {
public:
    // In the order in which they are raised.
    static inline StaticEvent<> OnLoadingAnimationInStart;
    static inline StaticEvent<> OnLoadingAnimationInComplete;  // the screen is black; the old scene still exists
    static inline StaticEvent<> OnLoadingAnimationOutStart;    // the new scene exists
    static inline StaticEvent<> OnLoadProcessComplete;
    static inline StaticEvent<> OnLoadingAnimationOutComplete;

    // Ignored while another switch is under way.
    static void LoadScene(std::string targetSceneName);
    // From the request until the curtain has lifted.
    static bool IsLoading();

    void Declare(Fields& fields) override;

private:
    void OnCreated() override;
    void BeginLoading();
    void BaseLoader_OnLoadSequenceComplete();
    void FinishLoading();

    Ref<BaseLoader> baseLoader;
    Ref<Image> vignetteImage;
    Ref<Image> blackImage;
    float vignetteFadeDuration = 0.3f;
    float blackImageFadeInDuration = 0.6f;
    float blackImageFadeOutDuration = 0.6f;
};
