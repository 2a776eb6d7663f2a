#pragma once

#include <optional>
#include <string>

#include "model/Enum.h"
#include "platform/Accounts.h"
#include "platform/Http.h"
#include "platform/Scheduler.h"
#include "platform/Signal.h"

namespace ninefold {

// Offline: signed in on this device, but the server has not taken the code.
NINEFOLD_ENUM(SignInStates, SignedOut, Connecting, Offline, Online);

struct SignedInUser {
    std::string id;
    std::string token;
};

// Signing in takes two steps: the device's account gives a code, and the server turns that into a session.
class GameServices {
public:
    // Signs in by itself a moment later.
    GameServices(Accounts& accounts, Http& http, Scheduler& clock, const Signal<std::string>& log);

    // Signs out when signed in.
    void ConnectToGameServices();
    void DisconnectFromGameServices();

    SignInStates State() const { return state_; }
    bool IsUserAuthenticated() const { return state_ != SignInStates::SignedOut; }
    // Whose name entries are posted in.
    const std::optional<SignedInUser>& CurrentUser() const { return currentUser_; }

private:
    Routine ConnectAfterTime();
    Routine DatabaseAuthAfterTime(Account account);
    void OnDatabaseAuth(const HttpReply& reply);

    Accounts& accounts_;
    Http& http_;
    Scheduler& clock_;
    const Signal<std::string>& log_;

    SignInStates state_ = SignInStates::SignedOut;
    std::optional<SignedInUser> currentUser_;
    int signOuts_ = 0;  // a sign-in still under way ends when this changes
};

}  // namespace ninefold
