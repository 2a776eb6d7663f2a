#pragma once

#include <future>
#include <list>
#include <stop_token>

#include "platform/Http.h"

namespace ninefold {

// Runs each request on a thread of its own, so that a slow one holds up neither the main loop nor the others.
class BackgroundHttp final : public Http {
public:
    // Blocks until the reply is there, or until it is asked to stop. Called from several threads at once.
    using Transport = std::function<HttpReply(const HttpRequest&, std::stop_token)>;

    explicit BackgroundHttp(Transport transport) : transport_(std::move(transport)) {}
    // Waits for the requests marked finishOnQuit and stops the others. No callback is called.
    ~BackgroundHttp() override { quitting_.request_stop(); }

    void Send(HttpRequest request, OnReply onReply) override;
    void Poll() override;

private:
    struct Pending {
        std::future<HttpReply> reply;  // waits for its thread when destroyed
        OnReply onReply;
    };

    Transport transport_;
    std::stop_source quitting_;
    std::list<Pending> pending_;
};

}  // namespace ninefold
