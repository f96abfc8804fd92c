#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;

        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    std::vector<Parameter> parameters;  // recorded in this order
};

// What the player has agreed to.
struct AnalyticsConsent {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

// Records events, but only while collection is on and analytics storage is granted. Both start off.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};
