#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Exchanges the scenes for the SceneLoader on the same object, by way of the empty scene. The object outlives the
// exchange and destroys itself afterwards.
class BaseLoader final : public Component {
public:
    Event<float> OnLoadingInProgress;  // every frame that the target takes; 0 to 1
    Event<> OnLoadSequenceComplete;    // the target's objects are created

    // Brings in the loader's scene beside the present one.
    static void LoadScene(std::string targetSceneName);
    // From the request until CompleteLoading.
    static bool IsLoading();

    void StartLoading() { StartRoutine(LoadThroughEmptyScene()); }
    void CompleteLoading();

private:
    void Start() override;
    Routine LoadThroughEmptyScene();
};
