#pragma once

#include <optional>
#include <string>

namespace ninefold {

struct Account {
    std::string displayName;
    std::string authCode;  // the secret that proves to the server who this is
};

// The player's identity on this device.
class Accounts {
public:
    virtual ~Accounts() = default;

    virtual std::optional<Account> SignIn() = 0;
};

}  // namespace ninefold
