#pragma once

#include <string_view>

// Opens web pages in the player's browser. For an empty address, or without a browser, it shows a short notice.
class WebService {
public:
    virtual ~WebService() = default;

    virtual void Open(std::string_view address) = 0;

    // The addresses of these two are content: settings/WebAddresses.
    virtual void OpenStorePage() = 0;
    virtual void OpenPrivacyPolicy() = 0;
};
