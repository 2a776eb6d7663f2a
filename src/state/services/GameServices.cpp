/*
 * Signs the player in to the platform account and then opens a session with the server.
 * Construction starts ConnectAfterTime, which leads through ConnectToGameServices and
 * DatabaseAuthAfterTime to OnDatabaseAuth, where state_ becomes Online or Offline. Signing out can
 * happen between any of these steps, so the later ones compare signOuts_ with the count they
 * started from.
 */
#include "state/services/GameServices.h"

#include <fmt/format.h>

#include "state/services/LooseJson.h"
#include "state/services/PlainText.h"

namespace ninefold {
namespace {

constexpr auto kStepDelay = 100ms;
constexpr std::size_t kMostIdentifierBytes = 256;

// The id goes into an address and the token into a header.
bool IsIdentifier(std::string_view text) {
    // The unsigned parameter matters: std::isalnum is undefined for negative values.
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    // all_of is true for an empty text, so that case needs its own test.
    return !text.empty() && text.size() <= kMostIdentifierBytes && std::ranges::all_of(text, allowed);
}

}  // namespace

GameServices::GameServices(Accounts& accounts, Http& http, Scheduler& clock, const Signal<std::string>& log)
    : accounts_(accounts), http_(http), clock_(clock), log_(log) {
    ConnectAfterTime();
}

// Works as a toggle: a user who is signed in gets signed out. If the platform gives no account,
// the state stays as it was.
void GameServices::ConnectToGameServices() {
    if (IsUserAuthenticated()) return DisconnectFromGameServices();
    std::optional<Account> account = accounts_.SignIn();
    if (!account) return;
    state_ = SignInStates::Connecting;
    DatabaseAuthAfterTime(std::move(*account));
}

void GameServices::DisconnectFromGameServices() {
    state_ = SignInStates::SignedOut;
    currentUser_.reset();
    // Makes steps under way stale. A request sent at count 0 finds 1 when its reply comes, and the
    // reply is dropped.
    ++signOuts_;
}

Routine GameServices::ConnectAfterTime() {
    co_await clock_.Wait(kStepDelay);
    // Asked again after the wait, as the toggle would sign out a user who had signed in meanwhile.
    if (!IsUserAuthenticated()) ConnectToGameServices();
}

// The account is taken by value so that it lives in the coroutine across the wait.
Routine GameServices::DatabaseAuthAfterTime(Account account) {
    const int signOuts = signOuts_;
    co_await clock_.Wait(kStepDelay);
    if (signOuts != signOuts_) co_return;
    loose::Json body;
    body["code"] = account.authCode;
    body["username"] = PlainName(account.displayName);
    // The replace handler substitutes bytes that are not valid UTF-8, where the default one would
    // throw.
    http_.Send(JsonPost("/sessions", body.dump(-1, ' ', false, loose::Json::error_handler_t::replace)),
               [this, signOuts](const HttpReply& reply) {
                   if (signOuts == signOuts_) OnDatabaseAuth(reply);
               });
}

void GameServices::OnDatabaseAuth(const HttpReply& reply) {
    const loose::Json session = loose::Parse(reply.body);
    const auto text = [&](const char* name) { return std::string(loose::Text(loose::Member(session, name))); };
    const SignedInUser user{text("user_id"), text("token")};
    // A reply that is Ok but has an unusable id or token also ends Offline.
    if (!reply.Ok() || !IsIdentifier(user.id) || !IsIdentifier(user.token)) {
        state_ = SignInStates::Offline;
        log_.Emit("Signing in failed: " + reply.Problem());
        return;
    }
    state_ = SignInStates::Online;
    currentUser_ = user;
    log_.Emit(fmt::format("User signed in successfully: {} ({})", PlainName(text("username")), user.id));
}

}  // namespace ninefold
