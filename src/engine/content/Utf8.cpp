/*
 * Finds invalid UTF-8 with GLib, as a byte offset or as a line.
 */
#include "engine/content/Utf8.h"

#include <glib.h>

#include <algorithm>

std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    const char* end = nullptr;
    if (g_utf8_validate(text.data(), gssize(text.size()), &end)) return std::nullopt;
    return size_t(end - text.data());
}

std::optional<int> FindLineOfInvalidUtf8(std::string_view text) {
    const std::optional<size_t> at = FindInvalidUtf8(text);
    if (!at) return std::nullopt;
    // Counts the newlines before the bad byte: with one ahead of it, the result is 2.
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(*at), '\n')) + 1;
}
