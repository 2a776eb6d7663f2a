/*
 * Signs the player in with a code kept in a file, making and storing a new one if there is none or
 * its content does not pass IsCode.
 */
#include "backends/online/DeviceAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "server/core/Secrets.h"

namespace ninefold {
namespace {

std::string SystemAccountName() {
    const passwd* account = getpwuid(geteuid());
    return account ? account->pw_name : "";
}

// Accepts only visible ASCII, from '!' to '~', within the length limits.
bool IsCode(const std::string& text) {
    return text.size() >= kLeastSecretBytes && text.size() <= kMostSecretBytes &&
           std::ranges::all_of(text, [](unsigned char letter) { return letter > ' ' && letter <= '~'; });
}

}  // namespace

std::optional<Account> DeviceAccount::SignIn() {
    const std::optional<std::string> code = AuthCode();
    if (!code) return std::nullopt;
    return Account{displayName_.empty() ? SystemAccountName() : displayName_, *code};
}

std::optional<std::string> DeviceAccount::AuthCode() {
    if (files_.Exists(kCodeFile)) {
        std::optional<std::string> stored = files_.Read(kCodeFile);
        if (!stored) return std::nullopt;  // it may be readable next time; a new code would be a new player
        // Drops a line end left by an editor. In a text of blanks alone nothing is found, and npos
        // + 1 wraps to 0, which erases it all.
        stored->erase(stored->find_last_not_of(" \r\n") + 1);
        if (IsCode(*stored)) return stored;
    }
    const std::string code = NewSecret();
    // A code that could not be stored is not used, as the next sign-in would make another.
    if (!files_.WriteAtomically(kCodeFile, code)) return std::nullopt;
    return code;
}

}  // namespace ninefold
