#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/core/Service.h"

namespace httplib {
class Server;
}

namespace ninefold {

// Puts a service on a socket for as long as it lives.
class HttpServer {
public:
    // Port 0 takes any free one. Throws when the address cannot be had.
    // A client that takes longer than `patience` over its request and reply is dropped.
    HttpServer(Service& service, const std::string& host, int port,
               std::chrono::milliseconds patience = std::chrono::seconds(10));
    // Answers the requests that it has already accepted.
    ~HttpServer();

    int Port() const { return port_; }

private:
    void Bind(const std::string& host);

    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::atomic<bool> ended_ = false;
    std::jthread listener_;
};

}  // namespace ninefold
