#pragma once

namespace VX::Level::Data::Creator::Configuration {

class LevelCreatorConfiguration;

// Moves the difficulty of quick battles. While it adapts, enough wins raise it and enough starts without a win lower
// it; winning the very battle that lowered it takes that back. It needs the game scene's settings.
class LevelCreatorConfigurationController {
public:
    static const LevelCreatorConfiguration* GetCurrentConfiguration();
    static int CurrentConfigurationIndex();
    static int LastConfigurationIndex();
    static bool AdaptiveDifficultyEnabled();

    static void SetAdaptiveDifficultyEnabled(bool enabled);
    // The player's own choice. It forgets the wins and attempts so far.
    static void ForceSetCurrentConfigurationIndex(int index);

    // A new battle starts. It is generated already, so a fall-back applies to the next one.
    static void RegisterAttempt();
    static void RegisterVictory();
};

}  // namespace VX::Level::Data::Creator::Configuration
