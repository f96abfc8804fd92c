#pragma once

#include "engine/core/Event.h"

namespace ZQ::Base {

class ZQBase {
public:
    // Start-up hook, before the first scene loads.
    static void InitializeBase();
};

class ZQBaseActionCleaner {
public:
    // Removes the subscribers whose owner was destroyed. The others keep their order.
    static void CleanAction(EventBase& action) { action.RemoveDead(); }
};

}  // namespace ZQ::Base
