#pragma once

#include "platform/ReviewService.h"

class WebService;
struct DesktopContext;

// Shows the pop-up as a system dialog. The desktop has no store application, so the store page is a web page.
class DesktopReview final : public ReviewService {
public:
    DesktopReview(DesktopContext& context, WebService& web) : context(context), web(web) {}

    void ShowPopup(const ReviewPopup& popup, std::function<void(ReviewAnswer)> onAnswer) override;
    bool OpenStore() override;

private:
    DesktopContext& context;
    WebService& web;
};
