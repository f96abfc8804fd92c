/*
 * Declares an AR service whose answers come from the shared context and whose sessions are
 * simulated rooms.
 */
#pragma once

#include "platform/ARService.h"

struct DesktopContext;

// The desktop's stand-in for augmented reality. It is as available as the device's conditions say.
class DesktopAR final : public ARService {
public:
    explicit DesktopAR(DesktopContext& context) : context(context) {}

    bool HasSubsystem() const override { return true; }
    ARSessionState State() const override { return state; }

    void CheckAvailability(std::function<void(ARAvailability)> onAnswer) override;
    void Install(std::function<void(ARInstallationStatus)> onAnswer) override;
    bool SupportsInstall() const override { return true; }
    bool HasServicesPackage() const override;
    std::unique_ptr<ARTracking> StartSession() override;

private:
    ARAvailability RefreshState();

    DesktopContext& context;
    // Changes only in `RefreshState`, so it stays None until the first availability or install
    // answer, and later changes of the conditions show only after another.
    ARSessionState state = ARSessionState::None;
};
