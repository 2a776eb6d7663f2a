/*
 * Puts the online services together and picks where requests go: to the given server through
 * CurlTransport, or to a Service in this process if the server's name is empty. Both look the same
 * to BackgroundHttp, which calls them from its threads.
 */
#include "backends/online/OnlineBackends.h"

#include "backends/online/CurlTransport.h"
#include "server/core/Service.h"
#include "server/core/Sqlite.h"

namespace ninefold {
namespace {

// The first request opens the database, on its own thread, so that the launch does not wait for the disk.
class EmbeddedService {
public:
    explicit EmbeddedService(std::filesystem::path directory) : directory_(std::move(directory)) {}

    HttpReply Handle(const HttpRequest& request) {
        // Requests arrive on several threads; the lock lets one through at a time and keeps two
        // from opening the database together.
        const std::scoped_lock lock(mutex_);
        if (!service_) {
            // If this or the opening throws, service_ stays empty and the next request tries
            // again.
            std::filesystem::create_directories(directory_);
            service_.emplace(SqliteDriver(directory_ / "leaderboard.db"));
        }
        return service_->Handle(request);
    }

private:
    std::filesystem::path directory_;
    std::mutex mutex_;
    std::optional<Service> service_;
};

BackgroundHttp::Transport TransportTo(const std::string& server, const std::filesystem::path& dataDirectory) {
    if (!server.empty()) return CurlTransport(server);
    // Shared because a std::function has to be copyable, which a class with a mutex is not.
    const auto service = std::make_shared<EmbeddedService>(dataDirectory);
    return [service](const HttpRequest& request, const std::stop_token&) { return service->Handle(request); };
}

}  // namespace

OnlineBackends::OnlineBackends(const std::filesystem::path& dataDirectory, Files& files, const std::string& server,
                               const std::string& displayName)
    : http(TransportTo(server, dataDirectory)),
      account(files, displayName),
      analytics(dataDirectory / "analytics.jsonl") {}

}  // namespace ninefold
