#include "platform/desktop/DesktopWeb.h"

#include "engine/core/Translation.h"
#include "platform/WebAddresses.h"
#include "platform/desktop/DesktopContext.h"

void DesktopWeb::Open(std::string_view address) {
    if (context.record) context.record->addresses.emplace_back(address);

    // The system would just as well open a file or start a program for another kind of address.
    const bool isWebPage = address.starts_with("https://") || address.starts_with("http://");
    const auto& openBrowser = context.conditions.openBrowser;
    if (!isWebPage || !openBrowser || !openBrowser(std::string(address))) {
        context.screens.ShowNotice(Translate("This page is not available yet."));
    }
}

void DesktopWeb::OpenStorePage() { Open(WebAddresses::Load()->storePage); }

void DesktopWeb::OpenPrivacyPolicy() { Open(WebAddresses::Load()->privacyPolicy); }
