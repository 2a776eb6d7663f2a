/*
 * Starts the server as a child process with its standard output on a pipe, and reads the address
 * it listens on from the first line. Stopping sends a signal and collects the exit status; the
 * destructor kills a child that is still there.
 */
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>

namespace ninefold {

// A real ninefold-server on loopback.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database, const std::string& address = "127.0.0.1:0") {
        int ends[2];
        if (pipe(ends) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the server");
        if (pid_ == 0) {
            // Has the kernel kill the server if its parent dies first.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            execl(NINEFOLD_SERVER, NINEFOLD_SERVER, "--listen", address.c_str(), "--database", database.c_str(),
                  nullptr);
            _exit(127);
        }
        // With this end left open, Address would wait for ever on a server that gave up.
        close(ends[1]);
        output_ = ends[0];
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ > 0) Stop(SIGKILL);
        close(output_);
    }

    // Waits until it listens. Empty if it gave up.
    const std::string& Address() {
        if (!address_.empty()) return address_;
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        // Takes the last word; without a blank, rfind plus one wraps to 0 and an empty line stays
        // empty.
        return address_ = line.substr(line.rfind(' ') + 1);
    }
    std::string Url() { return "http://" + Address(); }

    // The exit code, or -1 if the signal ended it.
    int Stop(int signal) {
        int status = 0;
        kill(pid_, signal);
        // Clearing the pid keeps the destructor from signalling again.
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    std::string address_;
};

}  // namespace ninefold
