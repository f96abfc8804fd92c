/*
 * Chooses between subscribing to the scene loader and calling the handler directly, so that a
 * handler initialized after loading still gets its call.
 */
#include "flow/handlers/IGameFlowHandler.h"

#include "flow/loading/SceneLoader.h"

void IGameFlowHandler::AwaitLoadingComplete() {
    if (SceneLoader::IsLoading()) {
        SceneLoader::OnLoadingAnimationOutComplete.Add(this, &IGameFlowHandler::HandleOnLoadingComplete);
    } else {
        HandleOnLoadingComplete();
    }
}
