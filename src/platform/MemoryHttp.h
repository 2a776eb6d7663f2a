/*
 * Keeps requests in memory until polled, along with a lasting record of all that were sent.
 */
#pragma once

#include "platform/Http.h"

namespace ninefold {

// Answers every waiting request through `server` at the next Poll().
class MemoryHttp : public Http {
public:
    void Send(HttpRequest request, OnReply onReply) override {
        sent.push_back(request);
        waiting_.emplace_back(std::move(request), std::move(onReply));
    }

    void Poll() override {
        // The queue is emptied first, so a request sent from inside `onReply` waits for the next
        // Poll() and cannot disturb this loop.
        for (const auto& [request, onReply] : std::exchange(waiting_, {})) {
            onReply(server ? server(request) : HttpReply{.error = "no connection"});
        }
    }

    std::function<HttpReply(const HttpRequest&)> server;
    std::vector<HttpRequest> sent;

private:
    std::vector<std::pair<HttpRequest, OnReply>> waiting_;
};

}  // namespace ninefold
