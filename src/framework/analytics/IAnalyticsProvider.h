#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ZQ::Analytics {

struct Parameter {
    using Value = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;

    std::string name;
    Value value;
};

// Sent in this order.
using Parameters = std::vector<Parameter>;

namespace Core {

// A destination for analytics events.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(std::string_view eventName, const Parameters& parameters) = 0;
};

}  // namespace Core
}  // namespace ZQ::Analytics
