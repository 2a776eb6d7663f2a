#pragma once

#include <chrono>
#include <stop_token>

#include "platform/Http.h"

namespace ninefold {

// Speaks HTTP or HTTPS to one server. Certificates are verified, and redirections are not followed.
class CurlTransport {
public:
    static constexpr std::size_t kMostReplyBytes = 1024 * 1024;

    explicit CurlTransport(std::string server, std::chrono::milliseconds timeout = std::chrono::seconds(8));

    HttpReply operator()(const HttpRequest& request, std::stop_token stop) const;

private:
    std::string server_;
    std::chrono::milliseconds timeout_;
};

}  // namespace ninefold
