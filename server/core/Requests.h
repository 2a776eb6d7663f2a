#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Http.h"

// Reading what a stranger sent. Whatever is wrong with it is thrown as a Refusal.
namespace ninefold {

struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}

    int status;
};

// "/boards/daily/top?count=10"
class RequestTarget {
public:
    explicit RequestTarget(std::string_view url);

    // A "*" in the pattern stands for any one segment.
    bool Matches(std::string_view pattern) const;
    const std::string& Segment(std::size_t index) const { return segments_.at(index); }

    // A parameter that is missing or empty takes the fallback.
    std::int64_t Number(const std::string& name, std::int64_t fallback, std::int64_t least, std::int64_t most) const;
    bool Flag(const std::string& name) const;

private:
    std::vector<std::string> segments_;
    std::map<std::string, std::string> parameters_;
};

// A JSON object of bounded size and depth.
nlohmann::ordered_json BodyOf(const HttpRequest& request);

// A member holding so many bytes of text, without control characters.
std::string TextMember(const nlohmann::ordered_json& body, const std::string& name, std::size_t least,
                       std::size_t most);

// Empty when there is none.
std::string BearerToken(const HttpRequest& request);

}  // namespace ninefold
