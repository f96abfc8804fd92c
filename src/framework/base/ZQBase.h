#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace ZQ::Base {

class ZQBase {
public:
    // Start-up hook, before the first scene loads.
    static void InitializeBase();
};

class ZQBaseVersionChecker {
public:
    // The game does not run on iOS, so no version is high enough.
    static constexpr bool IsEqualOrHigheriOSVersionThan(std::string_view /*targetVersion*/) { return false; }
};

class ZQBaseActionCleaner {
public:
    // Removes the subscribers whose owner was destroyed. The others keep their order.
    static void CleanAction(EventBase& action) { action.RemoveDead(); }
};

}  // namespace ZQ::Base
