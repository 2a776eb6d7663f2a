#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace ninefold {

// Silences the standard error stream while it lives. SDL tries one driver after another, and the libraries behind
// those that fail complain at length.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Not passed on to a program started meanwhile.
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace ninefold
