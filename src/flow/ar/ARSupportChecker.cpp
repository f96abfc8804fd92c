/*
 * Finds out whether the device can run AR, has AR support installed where needed, and tells
 * listeners the outcome. One instance holds the answer: state also shows a check or an install in
 * progress, while lastResult keeps the latest conclusion. Answers from the service pass through
 * Conclude, which updates both and raises the event. Initialize must come first, since without an
 * instance the requests to the service are dropped.
 */
#include "flow/ar/ARSupportChecker.h"

#include "engine/scene/Scenes.h"
#include "flow/debug/DebugConsole.h"
#include "framework/base/ZQDebugLog.h"
#include "platform/Device.h"

using enum ARSessionState;

namespace {

ARService& AR() { return Device::Current().AR(); }
bool IsEditor() { return Device::Identity() == PlatformIdentity::Editor; }

void DebugLog(std::string_view message) { ZQ::Base::ZQDebugLog::Log<ARSupportChecker>(message); }
void DebugLog(std::string_view text, ARSessionState state) {
    DebugLog(fmt::format("{}{}", text, static_cast<int>(state)));
}

// Missing software counts as NeedsInstall only where the device can install it; a device that is
// supported but cannot do so ends up Unsupported.
ARSessionState StateOf(ARAvailability availability) {
    DebugLog(fmt::format("AR Session availability {}, {}", availability.supported, availability.installed));
    if (!availability.supported) {
        DebugLog("AR is unsupported ");
        return Unsupported;
    }
    if (availability.installed) {
        DebugLog("AR is supported");
        return Ready;
    }
    DebugLog(fmt::format("AR is supported on the device but not installed. Device supports install = {}",
                         AR().SupportsInstall()));
    return AR().SupportsInstall() ? NeedsInstall : Unsupported;
}

ARSessionState StateOf(ARInstallationStatus status) {
    if (status == ARInstallationStatus::Success) return Ready;
    // A player who declined can be asked again, so that answer stays NeedsInstall; other failures
    // are final.
    return status == ARInstallationStatus::Declined ? NeedsInstall : Unsupported;
}

}  // namespace

void ARSupportChecker::Initialize() {
    // Further calls change nothing, so the answer found earlier is kept.
    if (!instance) instance = Scenes::CreateKept("ARSupportChecker")->Add<ARSupportChecker>();
}

void ARSupportChecker::Start() {
    if (IsEditor()) {
        // Sets the answer without raising the event; in the editor, TryCheckARSupport raises it at
        // once on each call.
        state = lastResult = Ready;
    } else {
        TryCheckARSupport();
    }
}

void ARSupportChecker::TryCheckARSupport() {
    if (IsEditor()) {
        OnARSessionStateChanged(CurrentARSessionState());
    } else if (CanAsk() && !IsInstallingAR() && instance->state != CheckingAvailability) {
        // Reached only when no check or install is running; a call made during one is dropped, and
        // the conclusion of that one serves as the answer.
        instance->StartCheck();
    }
}

void ARSupportChecker::InstallARSupport() {
    if (!CanAsk() || IsInstallingAR()) return;

    // Set before the request: if the callback came at once, setting it afterwards would overwrite
    // the result.
    instance->state = Installing;
    AR().Install([](ARInstallationStatus status) {
        DebugLog("AR support state after install = ", StateOf(status));
        // The answer may come after the instance is gone, so the callback looks it up afresh and
        // captures nothing.
        if (instance) instance->Conclude(StateOf(status));
    });
}

ARSessionState ARSupportChecker::CurrentARSessionState() { return instance ? instance->state : Unsupported; }

// Reads lastResult and not state, so a device found Ready still counts as supported while a new
// check runs.
bool ARSupportChecker::IsARSupported() { return instance && instance->lastResult == Ready; }

bool ARSupportChecker::IsARKnownUnsupported() {
    const bool hasAnswer = instance && instance->lastResult != None;
    // Once there is an answer, anything but Ready counts as unsupported, NeedsInstall included.
    // Before that, only a missing subsystem outside the editor does.
    return hasAnswer ? !IsARSupported() : !IsEditor() && !AR().HasSubsystem();
}

// Compares by the order of the enum, so Unsupported and whatever is listed before it fail.
bool ARSupportChecker::DoesDeviceHaveARCapabilities() { return AR().HasSubsystem() && AR().State() > Unsupported; }

void ARSupportChecker::TestV1Check() {
    if (!CanAsk()) return DebugLog("V1 failed, null subsystem");

    DebugLog("V1 start");
    instance->StartCheck();
}

void ARSupportChecker::TestV2Check() {
    if (!CanAsk()) return;

    DebugLog("V2 start");
    // Ignores the availability passed in and goes by the service's own state, unlike StartCheck.
    AR().CheckAvailability([](ARAvailability) {
        ARSessionState found = AR().State();
        if (found == Ready || found == NeedsInstall) {
            DebugLog(found == Ready ? "V2 AR is supported" : "V2 AR need install");
        } else {
            // Logs the state as found and replaces it with Unsupported in one step, so Conclude
            // receives Ready, NeedsInstall or Unsupported and no state in between.
            DebugLog("V2 AR unsupported, state = ", std::exchange(found, Unsupported));
        }
        DebugLog("V2 AR Support State = ", found);
        if (instance) instance->Conclude(found);
    });
}

void ARSupportChecker::TestV3Check() {
    if (!CanAsk()) return;

    DebugLog("V3 start");
    // Only logs; the stored answer stays as it is and no event is raised.
    DebugLog(AR().HasServicesPackage() ? "V3 AR package found" : "V3 AR package missing");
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
        const ARSessionState found = StateOf(availability);
        DebugLog("AR Support State = ", found);
        if (instance) instance->Conclude(found);
    });
}

void ARSupportChecker::Conclude(ARSessionState result) {
    // Both are set before the event, so a listener that asks IsARSupported gets the new answer.
    state = lastResult = result;
    OnARSessionStateChanged(result);
}
