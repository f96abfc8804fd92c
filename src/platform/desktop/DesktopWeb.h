/*
 * Both fixed pages go through Open, which shows a notice when no browser takes the address.
 */
#pragma once

#include "platform/WebService.h"

struct DesktopContext;

class DesktopWeb final : public WebService {
public:
    explicit DesktopWeb(DesktopContext& context) : context(context) {}

    void Open(std::string_view address) override;
    void OpenStorePage() override;
    void OpenPrivacyPolicy() override;

private:
    DesktopContext& context;
};
