#pragma once

#include <httplib.h>

#include <chrono>

namespace ninefold {

// The library's server, with a bound on the memory and time that one connection can take. Each carries a single
// request: games ask seldom, and an idle connection would hold a worker.
class GuardedServer final : public httplib::Server {
public:
    explicit GuardedServer(std::chrono::milliseconds patience) : patience_(patience) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds patience_;
};

}  // namespace ninefold
