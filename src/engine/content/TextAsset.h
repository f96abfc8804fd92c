#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"

// A file's text, as it stands.
class TextAsset final : public Asset {
public:
    static std::shared_ptr<TextAsset> FromFile(const std::string& fullPath);

    const std::string& Text() const { return text; }

private:
    std::string text;
};
