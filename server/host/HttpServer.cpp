/*
 * Puts a Service behind an HTTP server that listens on a thread of its own. The constructor sets
 * up the routes, binds the port and then starts the thread, so a port that cannot be had is
 * reported to the caller as an exception. Paths are left to the service: each request that gets
 * through is passed to Service::Handle, and its reply is copied back.
 */
#include "server/host/HttpServer.h"

#include <fmt/format.h>

#include "server/host/GuardedServer.h"

namespace ninefold {
namespace {

using Routed = httplib::Server::HandlerResponse;

// A worker is busy with a connection until it closes, so this is also how many requests are served
// at once.
constexpr std::size_t kWorkers = 32;

void Answer(Service& service, const httplib::Request& request, std::string body, httplib::Response& response) {
    const HttpReply reply = service.Handle(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, std::move(body)});
    // The cause goes to the server's own log; the client gets only the reply's body.
    if (!reply.error.empty()) fmt::print(stderr, "error: {}\n", reply.error);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

// The library's own limit misses chunked and compressed bodies. Reading stops once the service will refuse the size.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    // A multipart form is not read. It reaches the service as an empty body, which BodyOf refuses
    // as no JSON object.
    if (request.is_multipart_form_data()) return {};
    std::string body;
    const bool whole = reader([&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        // Returning false stops the reader, so little more than the limit is ever held.
        return body.size() <= Service::kMostBodyBytes;
    });
    // An oversized body is passed on though incomplete, so that the service answers 413. One that
    // broke off early becomes empty, so that a fragment is never taken for the whole.
    return whole || body.size() > Service::kMostBodyBytes ? body : "";
}

void AddRoutes(httplib::Server& server, Service& service) {
    // Both handlers keep a reference to the service, which must therefore outlive the server.
    server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") return Routed::Unhandled;
        Answer(service, request, {}, response);
        return Routed::Handled;
    });
    // Unlike a dot, this pattern matches line breaks too, so every POST path gets here.
    server.Post(R"([\s\S]*)", [&](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
        Answer(service, request, ReadBody(request, reader), response);
    });
}

}  // namespace

HttpServer::HttpServer(Service& service, const std::string& host, int port, std::chrono::milliseconds patience)
    : server_(std::make_unique<GuardedServer>(patience)), port_(port) {
    // The library takes ownership of the bare pointer and deletes the pool itself.
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    server_->set_tcp_nodelay(true);
    AddRoutes(*server_, service);
    Bind(host);
    listener_ = std::jthread([this] {
        server_->listen_after_bind();
        // Ends the wait below if listening fails at once; otherwise the constructor would spin for
        // ever.
        ended_ = true;
    });
    // A stop that came sooner would be lost.
    while (!server_->is_running() && !ended_) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // Makes listen_after_bind return, so that the listening thread can finish and be joined.
    server_->stop();
}

// Left alone, the library shares a port that is taken and queues only five connections.
void HttpServer::Bind(const std::string& host) {
    int listening = -1;
    // The library calls this for the socket it is about to bind, which is the way to get hold of
    // its descriptor. SO_REUSEADDR lets a restarted server take its port again while old
    // connections linger.
    server_->set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int wanted = port_;
    if (wanted == 0) port_ = server_->bind_to_any_port(host);
    const bool bound = wanted == 0 ? port_ > 0 : server_->bind_to_port(host, wanted);
    // The callback refers to a local variable, so it must be gone before this function returns.
    server_->set_socket_options(nullptr);
    // Calling listen again on a listening socket just raises the length of its queue.
    if (!bound || listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wanted));
    }
}

}  // namespace ninefold
