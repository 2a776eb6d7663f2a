#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace ninefold {

// The processors this process may run on, and no more than its group's CPU quota allows; at least one.
int UsableProcessors();
// How many processors a CPU quota allows, rounded up: from "QUOTA PERIOD", in microseconds, as a group's cpu.max
// holds it. Nothing where there is no limit: "max", or a negative quota, as the older cpu.cfs_quota_us has it.
std::optional<int> ProcessorsOfQuota(std::string_view quota);

// A few threads that sleep until there is work, and then share it with the thread that asked.
class Workers {
public:
    explicit Workers(int helpers);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // With the asking thread.
    int Count() const { return static_cast<int>(helpers_.size()) + 1; }
    // Calls work(0) to work(pieces - 1), each once and in any order, and returns when all are done. From one thread
    // at a time; `work` must not throw.
    void Share(int pieces, const std::function<void(int)>& work);

private:
    void Serve(const std::stop_token& stop);
    void DoPieces(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* work_ = nullptr;
    int pieces_ = 0;
    int next_ = 0;
    int busy_ = 0;
    std::vector<std::jthread> helpers_;  // last, so that they have stopped before the rest is gone
};

}  // namespace ninefold
