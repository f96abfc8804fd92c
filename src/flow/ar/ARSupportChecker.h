#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/ARService.h"

// Asks the device whether it can run AR, and keeps the answer for the whole run. Until the first answer, which comes on
// a later frame, AR counts as not supported. A development machine is always ready.
class ARSupportChecker final : public Component {
public:
    // Raised at the end of every check and installation, also when the state is what it was.
    static inline StaticEvent<ARSessionState> OnARSessionStateChanged;

    // Starts the run's first check; later calls do nothing.
    static void Initialize();
    // Ignored before Initialize and while an answer is awaited.
    static void TryCheckARSupport();
    static void InstallARSupport();

    static ARSessionState CurrentARSessionState();
    static bool IsARSupported();
    // Unlike !IsARSupported(), false while the first answer is awaited.
    static bool IsARKnownUnsupported();
    static bool IsInstallingAR() { return CurrentARSessionState() == ARSessionState::Installing; }
    // Also true when the system's AR software has yet to be installed.
    static bool DoesDeviceHaveARCapabilities();

    // Diagnostics: by the availability query, by the AR layer's own state, and by the list of packages (only logged).
    static void TestV1Check();
    static void TestV2Check();
    static void TestV3Check();
    static void AddDebugOptions();

private:
    void Start() override;

    static bool CanAsk();
    void StartCheck();
    void Conclude(ARSessionState result);

    static inline Ref<ARSupportChecker> instance;

    ARSessionState state = ARSessionState::Unsupported;
    ARSessionState lastResult = ARSessionState::None;
};
