#pragma once

#include <string_view>

#include "engine/content/Types.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

class SceneObject;

namespace ZQ::Base {

// The tagged diagnostics channel. It is switched off: no call writes anything, on any thread. What a player or a test
// should learn about goes to Log.
class ZQDebugLog {
public:
    static constexpr bool IsEnabled() { return false; }

    static void Log(std::string_view tag, std::string_view message, LogLevel logType = LogLevel::Info,
                    const SceneObject* /*context*/ = nullptr) {
        if (IsEnabled()) ::Log::Write(logType, fmt::format("[{}] {}", tag, message));
    }
    // The colour is the tag's, for a console that can show one.
    static void Log(std::string_view tag, std::string_view message, Color, LogLevel logType = LogLevel::Info,
                    const SceneObject* context = nullptr) {
        Log(tag, message, logType, context);
    }

    // Tagged with the name of T.
    template <class T, class... Details>
    static void Log(std::string_view message, Details... details) {
        if (IsEnabled()) Log(Types::NameOf(typeid(T)), message, details...);
    }
};

}  // namespace ZQ::Base
