#pragma once

#include <functional>
#include <string>

enum class ReviewAnswer { Positive = -1, Negative = -2, Neutral = -3 };

// The texts of a pop-up, already in the player's language.
struct ReviewPopup {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::string neutral;  // empty for a pop-up with two buttons
};

// Asks the player to rate the game.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    // A new pop-up replaces an unanswered one, which then never answers.
    virtual void ShowPopup(const ReviewPopup& popup, std::function<void(ReviewAnswer)> onAnswer) = 0;
    // True when the store's own application opened the game's page, false when it was left to the browser.
    virtual bool OpenStore() = 0;
};
