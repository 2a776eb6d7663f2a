#include "server/host/GuardedServer.h"

#include <algorithm>

namespace ninefold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostRequestBytes = 64 * 1024;
constexpr std::time_t kSilenceSeconds = 5;

// Left alone, the library keeps a line or a list of headers of any length, and waits afresh for every byte.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(httplib::Stream& inner, Clock::time_point deadline) : inner_(inner), deadline_(deadline) {}

    ssize_t read(char* bytes, std::size_t count) override {
        if (bytesLeft_ == 0 || IsLate()) return -1;
        const ssize_t got = inner_.read(bytes, std::min(count, bytesLeft_));
        if (got > 0) bytesLeft_ -= static_cast<std::size_t>(got);
        return got;
    }
    ssize_t write(const char* bytes, std::size_t count) override { return IsLate() ? -1 : inner_.write(bytes, count); }

    bool is_readable() const override { return inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return inner_.socket(); }

private:
    bool IsLate() const { return Clock::now() > deadline_; }

    httplib::Stream& inner_;
    Clock::time_point deadline_;
    std::size_t bytesLeft_ = kMostRequestBytes;
};

// One header can ask for thousands of copies of the reply, and another for its slowest compression.
void AskForThePlainReply(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

}  // namespace

bool GuardedServer::process_and_close_socket(socket_t socket) {
    const auto serve = [this](httplib::Stream& stream) {
        BoundedStream bounded(stream, Clock::now() + patience_);
        bool closedByClient = false;
        return process_request(bounded, /*close_connection=*/true, closedByClient, AskForThePlainReply);
    };
    // While stopping, a request that has arrived is answered, but none is waited for.
    const std::time_t readSeconds = svr_sock_ == INVALID_SOCKET ? 0 : kSilenceSeconds;
    const bool served = httplib::detail::process_client_socket(socket, readSeconds, 0, kSilenceSeconds, 0, serve);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace ninefold
