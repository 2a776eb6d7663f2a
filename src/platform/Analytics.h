/*
 * Declares the interface that takes named events, whose parameters are each a text or an int.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ninefold {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::variant<std::string, int>>> parameters;

    // Parameters in another order make a different event.
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace ninefold
