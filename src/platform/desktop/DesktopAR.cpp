/*
 * Answers availability and install requests on a later frame from the device's simulated
 * conditions. Both answers go through `RefreshState`, which also brings the session state up to
 * date.
 */
#include "platform/desktop/DesktopAR.h"

#include <utility>

#include "platform/desktop/DesktopContext.h"
#include "platform/desktop/SimulatedRoom.h"

void DesktopAR::CheckAvailability(std::function<void(ARAvailability)> onAnswer) {
    // The call uses this object, which must still exist when it runs.
    context.later.Post([this, onAnswer = std::move(onAnswer)] { onAnswer(RefreshState()); });
}

void DesktopAR::Install(std::function<void(ARInstallationStatus)> onAnswer) {
    context.later.Post([this, onAnswer = std::move(onAnswer)] {
        // Without a network nothing is installed, but a package that is already there still gives
        // Success.
        if (context.conditions.network) context.conditions.arInstalled = true;
        onAnswer(RefreshState().installed ? ARInstallationStatus::Success : ARInstallationStatus::Failed);
    });
}

bool DesktopAR::HasServicesPackage() const { return context.conditions.arSupported && context.conditions.arInstalled; }

std::unique_ptr<ARTracking> DesktopAR::StartSession() { return std::make_unique<SimulatedRoom>(); }

ARAvailability DesktopAR::RefreshState() {
    const ARAvailability availability{.supported = context.conditions.arSupported, .installed = HasServicesPackage()};
    if (!availability.supported) {
        state = ARSessionState::Unsupported;
    } else if (!availability.installed) {
        state = ARSessionState::NeedsInstall;
    } else if (state < ARSessionState::Ready) {
        state = ARSessionState::Ready;
    }
    return availability;
}
