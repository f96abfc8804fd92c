/*
 * Reads a whole file into a string in binary mode, so line endings are kept, and throws if the
 * file cannot be opened.
 */
#include "engine/content/TextAsset.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) throw std::runtime_error("it cannot be read");

    auto asset = std::make_shared<TextAsset>();
    asset->text.assign(std::istreambuf_iterator(file), {});
    return asset;
}
