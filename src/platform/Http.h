#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ninefold {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // a path with its query; the backend knows the server
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool finishOnQuit = false;  // worth keeping the process alive for
};

inline HttpRequest JsonPost(std::string url, std::string body) {
    return {"POST", std::move(url), {{"Content-Type", "application/json"}}, std::move(body)};
}

struct HttpReply {
    int status = 0;  // 0 when no answer came; `error` then says why.
    std::string body;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
    // Why a reply was of no use, for the log.
    std::string Problem() const { return error.empty() ? "unexpected reply, status " + std::to_string(status) : error; }
};

class Http {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    // Returns at once. `onReply` is called once, from a later Poll().
    virtual void Send(HttpRequest request, OnReply onReply) = 0;
    // Called by the main loop.
    virtual void Poll() = 0;
};

}  // namespace ninefold
