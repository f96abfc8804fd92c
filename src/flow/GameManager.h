#pragma once

#include <memory>

#include "engine/scene/Component.h"

class FXAndSFXManager;
class GameCompletionTracker;
class GamePause;
class LevelController;
class MovementLineManager;
class SkyboxController;

// Runs the game scene: it owns the scene's controllers, drives them in a fixed order every frame, and is where all
// other code finds them. Its object is the world root.
class GameManager final : public Component {
public:
    // Null before the manager has started and after it is destroyed.
    static GameManager* Instance() { return instance; }
    // The parent of everything that a level spawns. The positions in records are relative to it.
    static SceneObject* InstanceTransform() { return instance ? instance->Object() : nullptr; }

    GameManager();
    ~GameManager() override;

    void Declare(Fields& fields) override;

    ::LevelController* LevelController() const { return levelController.get(); }
    ::SkyboxController* SkyboxController() const { return skyboxController; }
    ::MovementLineManager* MovementLineManager() const { return movementLineManager; }
    FXAndSFXManager* FxAndSfxManager() const { return fxAndSfxManager; }
    ::GameCompletionTracker* GameCompletionTracker() const { return gameCompletionTracker.get(); }
    ::GamePause* GamePause() const { return gamePause.get(); }

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroyed() override;

    static inline Ref<GameManager> instance;

    Ref<::SkyboxController> skyboxController;
    Ref<::MovementLineManager> movementLineManager;
    Ref<FXAndSFXManager> fxAndSfxManager;

    std::unique_ptr<::LevelController> levelController;
    std::unique_ptr<::GameCompletionTracker> gameCompletionTracker;
    std::unique_ptr<::GamePause> gamePause;
};
