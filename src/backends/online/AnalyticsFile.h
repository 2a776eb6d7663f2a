#pragma once

#include <filesystem>

#include "platform/Analytics.h"

namespace ninefold {

// One line of JSON for each event. Nothing leaves the device.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::uintmax_t kMostBytes = 256 * 1024;

    explicit AnalyticsFile(std::filesystem::path path) : path_(std::move(path)) {}

    // A full file takes the place of the previous one, as NAME.old. An event that cannot be written is dropped.
    void LogEvent(const AnalyticsEvent& event) override;

private:
    std::filesystem::path path_;
};

}  // namespace ninefold
