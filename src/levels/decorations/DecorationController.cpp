/*
 * Instantiates the decorations of a level, staggers their appearance, executes the flagged ones
 * each time it is told to, and destroys them all. Initialize fills both lists and Dispose empties
 * them.
 */
#include "levels/decorations/DecorationController.h"

#include <ranges>

#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/DecorationData.h"
#include "levels/decorations/Decoration.h"
#include "levels/decorations/DecorationPrefabSettingsContainer.h"

void DecorationController::Initialize(const std::vector<DecorationData>& decorationData) {
    const DecorationPrefabSettingsContainer* prefabs =
        SettingsConnector::Instance()->DecorationPrefabSettingsContainer();
    for (const DecorationData& data : decorationData | std::views::reverse) {
        Decoration* decoration =
            prefabs->GetDecorationPrefab(data.Type()).Instantiate(GameManager::InstanceTransform());
        // The pose is set before Initialize, so a decoration is already in its place when it sets
        // itself up and hides.
        decoration->Object()->SetLocalPose(data.Position(), data.Rotation());
        decoration->Initialize(data);
        decorations.emplace_back(decoration);
        if (decoration->IsExecutable()) decorationsExecutable.emplace_back(decoration);
    }
}

void DecorationController::AnimateIn() {
    // Four decorations start at 0, 0.4, 0.8 and 1.2 seconds, so the last begins before
    // MaxAnimateInTime. An empty level never reaches the division by zero.
    const auto count = static_cast<float>(decorations.size());
    for (size_t place = 0; place < decorations.size(); ++place)
        decorations[place]->AnimateIn(Decoration::MaxAnimateInTime / count * static_cast<float>(place));
}

void DecorationController::Execute() {
    for (Decoration* decoration : decorationsExecutable) decoration->Execute();
}

void DecorationController::Dispose() {
    for (Decoration* decoration : decorations) {
        // It lasts until the end of the frame, in which a portal could still begin its endless hum.
        decoration->HideImmediately();
        decoration->Object()->Destroy();
    }
    // Both lists refer to the same objects, so they have to be emptied together.
    decorations.clear();
    decorationsExecutable.clear();
}
