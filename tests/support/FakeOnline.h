/*
 * Plays the account provider, the analytics sink and the web server for the online services at
 * once, so a test steers all three through plain members.
 */
#pragma once

#include <map>

#include "platform/MemoryHttp.h"
#include "state/services/OnlineServices.h"

namespace ninefold {

// Online services whose server answers from a table, and with 404 otherwise.
struct FakeOnline : Accounts, Analytics {
    explicit FakeOnline(MainGameController& game) : services(game, http, *this, *this) {
        http.server = [this](const HttpRequest& request) {
            // The whole address must match, query included. The table is searched at each request,
            // so a test may change replies midway.
            const auto reply = replies.find(request.url);
            return reply == replies.end() ? HttpReply{404} : HttpReply{200, reply->second};
        };
    }

    std::optional<Account> SignIn() override { return account; }
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }

    std::optional<Account> account = Account{"Ada", "code"};
    // Lets the sign-in succeed from the start, as the user "me".
    std::map<std::string, std::string> replies = {{"/sessions", R"({"token":"t0","user_id":"me","username":"Ada"})"}};
    std::vector<AnalyticsEvent> events;
    MemoryHttp http;
    OnlineServices services;
};

}  // namespace ninefold
