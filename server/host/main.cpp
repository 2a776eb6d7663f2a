/*
 * Runs the leaderboard server as a process: it reads the address and database from the command
 * line, serves until SIGTERM or SIGINT arrives, and turns an exception into a message and exit
 * code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "server/host/HttpServer.h"
#include "server/host/Postgres.h"

namespace ninefold {
namespace {

std::pair<std::string, int> HostAndPort(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const char* const end = address.data() + address.size();
    std::uint16_t port = 0;
    // The number must fill the rest of the text and fit 16 bits, so "localhost:80x" and
    // "localhost:65536" are both refused. "[::1]:8090" splits at its last colon.
    if (colon == std::string::npos ||
        std::from_chars(address.data() + colon + 1, end, port) != std::from_chars_result{end, {}}) {
        throw std::runtime_error("--listen takes HOST:PORT");
    }
    return {address.substr(0, colon), port};
}

void Serve(const std::string& address, const std::string& database) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto [host, port] = HostAndPort(address);
    Service service(DriverFor(database));
    // Declared after the service, so it is destroyed first and can still answer accepted requests
    // from it.
    const HttpServer server(service, host, port);
    fmt::print("listening on {}:{}\n", host, server.Port());
    // Without this, output into a pipe could stay in the buffer for as long as sigwait blocks.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace ninefold

int main(int argc, char** argv) try {
    CLI::App app("Ninefold's leaderboard and world clock");
    std::string address = "127.0.0.1:8090";
    std::string database;
    app.add_option("--listen", address, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    app.add_option("--database", database, "A SQLite file, or postgresql://...")->required();
    CLI11_PARSE(app, argc, argv);
    ninefold::Serve(address, database);
} catch (const std::exception& error) {
    fmt::print(stderr, "ninefold-server: {}\n", error.what());
    return 1;
}
