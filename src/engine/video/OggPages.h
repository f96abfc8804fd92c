#pragma once

#include <string_view>

// Checks of the pages of an Ogg file, sound or film, each of which carries a checksum. They throw std::runtime_error.
namespace OggPages {

// The file ends with a whole page that ends its stream, and each stream of its last pages ends, so nothing has been cut
// off. Reads only as far back as the longest page.
void CheckEnd(std::string_view file);
// The pages of the start of a file, which may end within a page, are whole and in their place.
void CheckStart(std::string_view start);
// Every page is whole and in its place, and every stream ends: no byte is damaged and none is missing.
void CheckAll(std::string_view file);

}  // namespace OggPages
