#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Texts that the game shows must be UTF-8; any other byte would be drawn as a box. These find the first byte that
// belongs to no UTF-8 character, if there is one.
std::optional<size_t> FindInvalidUtf8(std::string_view text);
// The line of that byte, counted from 1.
std::optional<int> FindLineOfInvalidUtf8(std::string_view text);
