#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"

// The game's pages on the web. An address is empty while its page does not exist.
class WebAddresses final : public Asset {
public:
    static std::shared_ptr<WebAddresses> Load();
    void Declare(Fields& fields) override;

    std::string storePage;
    std::string privacyPolicy;
};
