/*
 * Passes each message, under one lock, to the current sink, or to standard error with a prefix for
 * its level when no sink is set. Fail bypasses the sink, writes straight to standard error and
 * aborts.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// Recursive, so that a sink that logs can take the lock again on its own thread.
std::recursive_mutex logMutex;
Log::Sink currentSink;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
    }
}

Log::Sink Log::Redirect(Sink sink) {
    const std::lock_guard lock(logMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Fail(std::string_view message, std::source_location where) {
    std::fputs(fmt::format("{}:{}: {}\n", where.file_name(), where.line(), message).c_str(), stderr);
    std::abort();
}
