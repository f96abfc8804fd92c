#pragma once

#include "engine/scene/Routine.h"

// Brings up the ads service and, once that runs, analytics and the first rewarded advertisement. After a failure it
// tries again, ever later, and only when the device is online.
class FrameworkInitializer {
public:
    // Start-up hook, after the first scene has loaded.
    static void InitializeModules();

private:
    static void AdsController_Initialized(bool isInitialized);
    static Routine RetryInitializeAdsController();
    static void RuntimeDataManager_OnSFXMuteToggled(bool isMuted);
};
