#pragma once

#include "flow/tutorials/ITutorial.h"

class PlanetData;
class PlayerHuman;
class UIPanelInGame;

// A step that runs in the battle of the first level, every time that is played. Whether it completes or is stopped, it
// leaves no hint and no subscription behind.
class LevelTutorial : public ITutorial {
public:
    bool IsActive() const { return isActive; }

    void BeginTutorial() final;
    // Hands the controls back to the player. It does nothing unless the step is active.
    void StopTutorial();

protected:
    static constexpr int PlayerPlanetId = 0;
    static constexpr int EnemyPlanetId = 1;

    static UIPanelInGame* InGamePanel();
    static PlayerHuman* Human();
    static const PlanetData* PlanetWithId(int id);
    static void TogglePlanetSelection(bool enable);

    virtual void Begin() = 0;
    // Undoes all that the step may have subscribed to or switched.
    virtual void Release() = 0;
    void Complete();

private:
    void End();

    bool isActive = false;
};
