/*
 * Carries out one blocking HTTP request with libcurl for each call. The call operator sets up an
 * easy handle, Perform drives it while watching the stop token, and Receive gathers the body. Each
 * call has its own handles and changes no member, so calls can run side by side.
 */
#include "backends/online/CurlTransport.h"

#include <curl/curl.h>

#include <memory>

namespace ninefold {
namespace {

// The longest that a stop can go unnoticed while the connection is idle.
constexpr int kStopCheckMilliseconds = 50;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Returning less than count makes libcurl fail the transfer, so a body that would exceed the limit
// ends in an error and not in a shortened reply.
std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > CurlTransport::kMostReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

Headers HeadersOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

// curl_easy_perform, but it can be stopped at once.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    // Ends when the transfer is over, has failed or is to stop.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
    }
    int left = 0;
    // A transfer that was stopped midway has left no message, and so counts as aborted.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &left);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The easy handle belongs to the caller and has to leave the multi handle before either is
    // cleaned up.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

CurlTransport::CurlTransport(std::string server, std::chrono::milliseconds timeout)
    : server_(std::move(server)), timeout_(timeout) {
    while (server_.ends_with('/')) server_.pop_back();
}

HttpReply CurlTransport::operator()(const HttpRequest& request, std::stop_token stop) const {
    // A static local is initialised once, even if several threads arrive together, and later calls
    // reuse its result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Declared before the easy handle and so freed after it, since libcurl uses the list without
    // copying it.
    const Headers headers = HeadersOf(request);
    const Easy easy(started == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!easy) return {.error = "libcurl cannot start"};

    HttpReply reply;
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, (server_ + request.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &reply.body);
    // libcurl does not copy this body either; the request outlives the transfer.
    if (request.method == "POST") set(CURLOPT_POSTFIELDS, request.body.c_str());

    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    // An HTTP status such as 404 is a reply like any other; only a failed transfer sets the error.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

}  // namespace ninefold
