#pragma once

#include <vector>

// What runs once at the start of every run of the game, in the order in which it was added.
struct StartupHooks {
    using Hook = void (*)();

    std::vector<Hook> beforeFirstScene;
    std::vector<Hook> afterFirstScene;  // its objects are created but have not started
};

// Each layer names, in a file of its own, the component and asset classes that content may use, and its hooks.
void RegisterPlatform(StartupHooks& hooks);
void RegisterFoundation(StartupHooks& hooks);
void RegisterFramework(StartupHooks& hooks);
void RegisterBattle(StartupHooks& hooks);
void RegisterLevels(StartupHooks& hooks);
void RegisterUI(StartupHooks& hooks);
void RegisterFlow(StartupHooks& hooks);
