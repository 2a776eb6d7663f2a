#pragma once

#include "platform/Accounts.h"
#include "platform/Files.h"

namespace ninefold {

// The player is whoever holds the secret in the data directory, which the first sign-in makes.
class DeviceAccount final : public Accounts {
public:
    static constexpr const char* kCodeFile = "auth.code";

    // Without a display name, the player goes by the name of the system's account.
    DeviceAccount(Files& files, std::string displayName) : files_(files), displayName_(std::move(displayName)) {}

    std::optional<Account> SignIn() override;

private:
    std::optional<std::string> AuthCode();

    Files& files_;
    std::string displayName_;
};

}  // namespace ninefold
