/*
 * Turns the raw url, headers and body of a request into checked values, and throws a Refusal with
 * an HTTP status for input that breaks a rule. A RequestTarget splits the url once, and then
 * answers questions about its path and parameters. BodyOf has to come before TextMember, which
 * reads from the object that BodyOf has parsed.
 */
#include "server/core/Requests.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "server/core/Service.h"

namespace ninefold {
namespace {

constexpr int kMostNesting = 10;

// Keeps empty parts, so there is always at least one: "/boards/daily/top" gives "", "boards",
// "daily" and "top". That leading empty part is why the board is segment 2 and not 1.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

// What comes before the first separator, and what comes after it.
std::pair<std::string_view, std::string_view> Halves(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

RequestTarget::RequestTarget(std::string_view url) {
    const auto [path, query] = Halves(url, '?');
    // The letter is unsigned so that bytes above 127 count as large, not negative. Spaces, control
    // characters and anything beyond ASCII are refused, in the query as well as the path.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' ' || letter > '~'; })) {
        throw Refusal(400, "bad address");
    }
    segments_ = Split(path, '/');
    for (const std::string& parameter : Split(query, '&')) {
        const auto [name, value] = Halves(parameter, '=');
        // When a name is repeated the first value stays, since emplace does not overwrite. Nothing
        // is percent-decoded.
        if (!value.empty()) parameters_.emplace(name, value);
    }
}

bool RequestTarget::Matches(std::string_view pattern) const {
    return std::ranges::equal(Split(pattern, '/'), segments_,
                              [](const auto& wanted, const auto& given) { return wanted == "*" || wanted == given; });
}

std::int64_t RequestTarget::Number(const std::string& name, std::int64_t fallback, std::int64_t least,
                                   std::int64_t most) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return fallback;
    const std::string& text = found->second;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // All of the text must be a number: "10x" stops at the x and is refused, and so is a value too
    // big for 64 bits. Reading *end is sound because a std::string ends in a null. Both bounds are
    // allowed values.
    if (error != std::errc{} || *end != '\0' || number < least || number > most) throw Refusal(400, "bad " + name);
    return number;
}

bool RequestTarget::Flag(const std::string& name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end() || found->second == "false") return false;
    // Besides "true" and "false" only 1 and 0 pass; Number refuses the rest, such as "yes".
    return found->second == "true" || Number(name, 0, 0, 1) == 1;
}

nlohmann::ordered_json BodyOf(const HttpRequest& request) {
    if (request.body.size() > Service::kMostBodyBytes) throw Refusal(413, "the body is too large");
    // The parser calls this as it goes, so a body nested too deeply is dropped midway instead of
    // being built first.
    const auto limitNesting = [](int depth, auto, const auto&) {
        if (depth > kMostNesting) throw Refusal(400, "the body is nested too deeply");
        return true;
    };
    auto body = nlohmann::ordered_json::parse(request.body, limitNesting, /*allow_exceptions=*/false);
    // A body that does not parse comes back as a discarded value, which is no object either, so
    // both cases end here.
    if (!body.is_object()) throw Refusal(400, "the body is not a JSON object");
    return body;
}

std::string TextMember(const nlohmann::ordered_json& body, const std::string& name, std::size_t least,
                       std::size_t most) {
    const auto member = body.find(name);
    if (member == body.end() || !member->is_string()) throw Refusal(400, "no " + name);
    auto text = member->get<std::string>();
    // Unsigned again, or the bytes of UTF-8 letters would pass for control characters.
    const bool hasControls = std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
    if (text.size() < least || text.size() > most || hasControls) throw Refusal(400, "bad " + name);
    return text;
}

std::string BearerToken(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        const auto [scheme, token] = Halves(value, ' ');
        // Header names match in any case, but the scheme must be exactly "Bearer".
        if (strcasecmp(name.c_str(), "Authorization") == 0 && scheme == "Bearer") return std::string(token);
    }
    return {};
}

}  // namespace ninefold
