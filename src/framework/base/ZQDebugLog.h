#pragma once

#include <string_view>

#include "engine/content/Types.h"
#include "engine/core/Log.h"

namespace ZQ::Base {

// The tagged diagnostics channel. It is switched off: no call writes anything, on any thread. What a player or a test
// should learn about goes to Log.
class ZQDebugLog {
public:
    static constexpr bool IsEnabled() { return false; }

    static void Log(std::string_view tag, std::string_view message) {
        if (IsEnabled()) ::Log::Write(LogLevel::Info, fmt::format("[{}] {}", tag, message));
    }

    // Tagged with the name of T.
    template <class T>
    static void Log(std::string_view message) {
        if (IsEnabled()) Log(Types::NameOf(typeid(T)), message);
    }
};

}  // namespace ZQ::Base
