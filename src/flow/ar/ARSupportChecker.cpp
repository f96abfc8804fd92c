#include "flow/ar/ARSupportChecker.h"

#include "engine/scene/Scenes.h"
#include "flow/debug/DebugConsole.h"
#include "framework/base/ZQDebugLog.h"
#include "platform/Device.h"

using enum ARSessionState;

namespace {

ARService& AR() { return Device::Current().AR(); }
bool IsEditor() { return Device::Identity() == PlatformIdentity::Editor; }

ARSessionState StateOf(ARAvailability availability) {
    if (!availability.supported) return Unsupported;
    if (availability.installed) return Ready;
    return AR().SupportsInstall() ? NeedsInstall : Unsupported;
}

ARSessionState StateOf(ARInstallationStatus status) {
    if (status == ARInstallationStatus::Success) return Ready;
    return status == ARInstallationStatus::Declined ? NeedsInstall : Unsupported;
}

}  // namespace

void ARSupportChecker::Initialize() {
    if (!instance) instance = Scenes::CreateKept("ARSupportChecker")->Add<ARSupportChecker>();
}

void ARSupportChecker::Start() {
    if (IsEditor()) {
        state = lastResult = Ready;
    } else {
        TryCheckARSupport();
    }
}

void ARSupportChecker::TryCheckARSupport() {
    if (IsEditor()) {
        OnARSessionStateChanged(CurrentARSessionState());
    } else if (CanAsk() && !IsInstallingAR() && instance->state != CheckingAvailability) {
        instance->StartCheck();
    }
}

void ARSupportChecker::InstallARSupport() {
    if (!CanAsk() || IsInstallingAR()) return;

    instance->state = Installing;
    AR().Install([](ARInstallationStatus status) {
        if (instance) instance->Conclude(StateOf(status));
    });
}

ARSessionState ARSupportChecker::CurrentARSessionState() { return instance ? instance->state : Unsupported; }

bool ARSupportChecker::IsARSupported() { return instance && instance->lastResult == Ready; }

bool ARSupportChecker::IsARKnownUnsupported() {
    const bool hasAnswer = instance && instance->lastResult != None;
    return hasAnswer ? !IsARSupported() : !IsEditor() && !AR().HasSubsystem();
}

bool ARSupportChecker::DoesDeviceHaveARCapabilities() { return AR().HasSubsystem() && AR().State() > Unsupported; }

void ARSupportChecker::TestV1Check() {
    if (CanAsk()) instance->StartCheck();
}

void ARSupportChecker::TestV2Check() {
    if (!CanAsk()) return;

    AR().CheckAvailability([](ARAvailability) {
        const ARSessionState found = AR().State();
        if (instance) instance->Conclude(found == Ready || found == NeedsInstall ? found : Unsupported);
    });
}

void ARSupportChecker::TestV3Check() {
    if (!CanAsk()) return;
    ZQ::Base::ZQDebugLog::Log<ARSupportChecker>(AR().HasServicesPackage() ? "V3 AR package found"
                                                                          : "V3 AR package missing");
}

void ARSupportChecker::AddDebugOptions() {
    DebugConsole::AddOption("AR Support", "AR Check V1", TestV1Check);
    DebugConsole::AddOption("AR Support", "AR Check V2", TestV2Check);
    DebugConsole::AddOption("AR Support", "AR Check V3", TestV3Check);
}

bool ARSupportChecker::CanAsk() { return instance && AR().HasSubsystem(); }

void ARSupportChecker::StartCheck() {
    state = CheckingAvailability;
    AR().CheckAvailability([](ARAvailability availability) {
        if (instance) instance->Conclude(StateOf(availability));
    });
}

void ARSupportChecker::Conclude(ARSessionState result) {
    state = lastResult = result;
    OnARSessionStateChanged(result);
}
