#pragma once

#include "engine/core/Enum.h"

namespace ZQ::Haptics {

// The strength of a single haptic pulse. It lives below the haptics service because settings assets hold it.
enum class ImpactFeedback { Light, Medium, Heavy };
ENUM_NAMES(ImpactFeedback, Light, Medium, Heavy)

}  // namespace ZQ::Haptics
