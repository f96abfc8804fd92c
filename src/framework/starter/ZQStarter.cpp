/*
 * Drives the splash by events: the end of the intro loads the next scene beside it, and the end of
 * the outro destroys the object. Between the two it waits for Release, which finds it through the
 * static instance.
 */
#include "framework/starter/ZQStarter.h"

#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/scene/Scenes.h"
#include "framework/starter/ZQStarterAnimation.h"

namespace ZQ::Starter {

void ZQStarter::Declare(Fields& fields) {
    fields.Required("nextScene", nextScene);
    fields.Check("nextScene", [this]() -> std::string {
        const std::string path = SceneName::PathOf(nextScene);
        return Content::Exists(path) ? "" : path + " is not in the content folder";
    });
}

void ZQStarter::Start() {
    instance = this;
    // Release unloads the splash scene while the outro still has to play, so the object must
    // outlive its scene.
    Scenes::KeepAcrossLoads(Object());

    zqStarterAnimation = Object()->GetInChildren<ZQStarterAnimation>(Inactive::Include);
    zqStarterAnimation->OnIntroSequenceComplete.Add(this, [this] { Scenes::Load(nextScene, LoadMode::Additive); });
    zqStarterAnimation->OnOutroSequenceComplete.Add(this, [this] { Object()->Destroy(); });
    zqStarterAnimation->PlayStarterAnimation();
}

void ZQStarter::Release() {
    if (!instance || instance->isReleasePending) return;

    Scenes::Unload("ZQStarter");
    instance->isReleasePending = true;
    // Without skipping, the outro ends in OnOutroSequenceComplete, the one outcome that Start
    // subscribed to for destroying the object.
    instance->zqStarterAnimation->FadeOutStarter(/*enableSkipping=*/false);
}

}  // namespace ZQ::Starter
