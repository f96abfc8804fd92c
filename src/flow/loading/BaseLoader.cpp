/*
 * Replaces the running scene in two steps and keeps the wanted scene's name in a request shared by
 * the static and the member functions. LoadScene fills the request and adds the loader's scene;
 * StartLoading then runs the routine, and CompleteLoading clears the request.
 */
#include "flow/loading/BaseLoader.h"

#include "engine/scene/Scenes.h"
#include "flow/loading/SceneNames.h"

namespace {

struct Request {
    std::string sceneName;
    bool isLoading = false;
};
PerRun<Request> request;

}  // namespace

void BaseLoader::LoadScene(std::string targetSceneName) {
    *request = {std::move(targetSceneName), true};
    Scenes::Load(SceneNames::Loader, LoadMode::Additive);
}

bool BaseLoader::IsLoading() { return request->isLoading; }

// The routine runs on this object, so the object has to survive the loads that the routine itself
// starts.
void BaseLoader::Start() { Scenes::KeepAcrossLoads(Object()); }

Routine BaseLoader::LoadThroughEmptyScene() {
    const auto empty = Scenes::Load(SceneNames::Empty);
    while (!empty->isDone) co_await Wait::NextFrame();

    // A scene arrives in one piece, so there is no progress between none and all.
    const auto target = Scenes::Load(request->sceneName);
    while (!target->isDone) {
        OnLoadingInProgress(0);
        co_await Wait::NextFrame();
    }
    OnLoadSequenceComplete();
}

void BaseLoader::CompleteLoading() {
    request->isLoading = false;
    Object()->Destroy();
}
