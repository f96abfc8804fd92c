#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// The engine's log, safe to write from any thread. An error is a defect of code or content: it fails a test or a
// playtest. What can go wrong on a healthy installation (a full disk, no sound device) is a warning.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Sends the log to `sink`, or to standard error when it is empty. Returns the sink that was in use.
    static Sink Redirect(Sink sink);
};

// Ends the program with a message, for a broken rule that no caller could recover from.
[[noreturn]] void Fail(std::string_view message, std::source_location where = std::source_location::current());

inline void Require(bool condition, std::string_view message,
                    std::source_location where = std::source_location::current()) {
    if (!condition) Fail(message, where);
}
