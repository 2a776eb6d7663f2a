/*
 * Starts each request on its own thread and keeps its future in a list, from which Poll takes the
 * finished ones and calls their callbacks on the thread that polls.
 */
#include "backends/online/BackgroundHttp.h"

namespace ninefold {

void BackgroundHttp::Send(HttpRequest request, OnReply onReply) {
    // A default token never asks for a stop, so such a request runs to its end.
    const std::stop_token stop = request.finishOnQuit ? std::stop_token{} : quitting_.get_token();
    auto work = [this, request = std::move(request), stop]() -> HttpReply {
        try {
            return transport_(request, stop);
        } catch (const std::exception& failure) {
            return {.error = failure.what()};
        }
    };
    pending_.push_back({std::async(std::launch::async, std::move(work)), std::move(onReply)});
}

void BackgroundHttp::Poll() {
    std::list<Pending> answered;  // taken out first, since a callback may send again
    for (auto next = pending_.begin(); next != pending_.end();) {
        // Steps on first, because splice moves this node to the other list.
        const auto request = next++;
        if (request->reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            answered.splice(answered.end(), pending_, request);
        }
    }
    for (Pending& request : answered) request.onReply(request.reply.get());
}

}  // namespace ninefold
