#pragma once

#include <functional>
#include <memory>

#include "engine/core/Enum.h"

class ARTracking;

// In rising order of readiness.
enum class ARSessionState { None, Unsupported, CheckingAvailability, NeedsInstall, Installing, Ready };
ENUM_NAMES(ARSessionState, None, Unsupported, CheckingAvailability, NeedsInstall, Installing, Ready)

struct ARAvailability {
    bool supported = false;  // by the hardware
    bool installed = false;  // the system's AR software
};

enum class ARInstallationStatus { Success, Declined, Failed };

// The device's augmented reality.
class ARService {
public:
    virtual ~ARService() = default;

    // False on a platform without any AR layer, where nothing else here may be asked.
    virtual bool HasSubsystem() const = 0;
    // What the layer itself has found out so far.
    virtual ARSessionState State() const = 0;

    // Both bring State up to date before they answer.
    virtual void CheckAvailability(std::function<void(ARAvailability)> onAnswer) = 0;
    virtual void Install(std::function<void(ARInstallationStatus)> onAnswer) = 0;
    virtual bool SupportsInstall() const = 0;
    // Asks the system's list of packages, not the AR layer.
    virtual bool HasServicesPackage() const = 0;

    virtual std::unique_ptr<ARTracking> StartSession() = 0;
};
