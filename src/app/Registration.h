#pragma once

#include <string>
#include <vector>

// What runs once at the start of every run of the game, in the order in which it was added.
struct StartupHooks {
    using Hook = void (*)();
    // Gives the mistakes that it finds in the content, each with file and line.
    using ContentCheck = std::vector<std::string> (*)();

    std::vector<Hook> beforeFirstScene;
    std::vector<Hook> afterFirstScene;  // its objects are created but have not started
    // After those, and only in a game started for development.
    std::vector<Hook> forDevelopment;
    // What a layer checks beyond each file by itself, at the start-up check of the content.
    std::vector<ContentCheck> contentChecks;
};

// Each layer names, in a file of its own, the component and asset classes that content may use, and its hooks.
void RegisterPlatform(StartupHooks& hooks);
void RegisterFoundation(StartupHooks& hooks);
void RegisterFramework(StartupHooks& hooks);
void RegisterBattle(StartupHooks& hooks);
void RegisterLevels(StartupHooks& hooks);
void RegisterUI(StartupHooks& hooks);
void RegisterFlow(StartupHooks& hooks);
