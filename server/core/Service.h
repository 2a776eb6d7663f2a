#pragma once

#include <chrono>
#include <functional>

#include "platform/Http.h"
#include "server/core/Store.h"

namespace ninefold {

class RequestTarget;

// The leaderboard and the world clock: a request in, a reply out. It keeps nothing outside its database, so any number
// of them can share one, and any thread may call it. docs/server.md lists the routes.
class Service {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::size_t kMostBodyBytes = 16 * 1024;

    // Throws DatabaseError when the database cannot be opened.
    explicit Service(const SqlDriver& driver, Clock clock = std::chrono::system_clock::now);

    // The request's url is a path with its query. A failure of the service's own has its cause in `error`.
    HttpReply Handle(const HttpRequest& request);

    // The service's time in seconds since the year 1, as entries carry it.
    std::int64_t Timestamp() const;

private:
    HttpReply Route(const HttpRequest& request);
    HttpReply TellTime() const;
    HttpReply OpenSession(const HttpRequest& request);
    HttpReply PostEntry(const RequestTarget& target, const HttpRequest& request);
    HttpReply ListTop(const RequestTarget& target);
    HttpReply FindUsersBest(const RequestTarget& target);
    BoardWindow WindowOf(const RequestTarget& target) const;

    Store store_;
    Clock clock_;
};

}  // namespace ninefold
