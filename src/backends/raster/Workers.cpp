#include "backends/raster/Workers.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ninefold {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::optional<long long> NumberAt(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// The lowest quota of the process's group and those above it, up to the top that this system shows. Groups are
// described by /proc/self/cgroup, in lines of "ID:CONTROLLERS:PATH"; the newer kind has no controllers.
std::optional<int> QuotaProcessors() {
    std::optional<int> least;
    const auto take = [&](std::optional<int> quota) {
        if (quota && (!least || *quota < *least)) least = quota;
    };
    std::istringstream lines(ReadAll("/proc/self/cgroup"));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::filesystem::path path = std::filesystem::path(line.substr(second + 1)).relative_path();
        const bool newer = controllers.empty();
        if (!newer && (',' + controllers + ',').find(",cpu,") == std::string::npos) continue;
        const std::filesystem::path top = newer ? "/sys/fs/cgroup" : "/sys/fs/cgroup/cpu";
        // Inside a container, the top that shows may be the process's own group.
        for (std::filesystem::path group = path;; group = group.parent_path()) {
            const std::filesystem::path folder = top / group;
            take(newer ? ProcessorsOfQuota(ReadAll(folder / "cpu.max"))
                       : ProcessorsOfQuota(ReadAll(folder / "cpu.cfs_quota_us") + ' ' +
                                           ReadAll(folder / "cpu.cfs_period_us")));
            if (group.empty()) break;
        }
    }
    return least;
}

}  // namespace

std::optional<int> ProcessorsOfQuota(std::string_view quota) {
    const std::optional<long long> time = NumberAt(quota);
    const std::optional<long long> period = NumberAt(quota);
    if (!time || !period || *time < 0 || *period <= 0) return std::nullopt;
    return static_cast<int>(std::max((*time + *period - 1) / *period, 1LL));
}

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int usable = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                             : static_cast<int>(std::thread::hardware_concurrency());
    if (const std::optional<int> quota = QuotaProcessors()) usable = std::min(usable, *quota);
    return std::max(usable, 1);
}

Workers::Workers(int helpers) {
    for (int helper = 0; helper < helpers; ++helper) {
        helpers_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

void Workers::Share(int pieces, const std::function<void(int)>& work) {
    std::unique_lock lock(mutex_);
    work_ = &work;
    pieces_ = pieces;
    next_ = 0;
    // As many helpers as there are pieces for.
    for (int helper = 1; helper < std::min(pieces, Count()); ++helper) wake_.notify_one();
    DoPieces(lock);
    finished_.wait(lock, [&] { return busy_ == 0; });
    work_ = nullptr;
    pieces_ = next_ = 0;
}

void Workers::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return next_ < pieces_; })) DoPieces(lock);
}

void Workers::DoPieces(std::unique_lock<std::mutex>& lock) {
    while (next_ < pieces_) {
        const int piece = next_++;
        ++busy_;
        lock.unlock();
        (*work_)(piece);
        lock.lock();
        if (--busy_ == 0 && next_ == pieces_) finished_.notify_all();
    }
}

}  // namespace ninefold

#if defined(__SANITIZE_THREAD__)
// Cairo and Mesa are not built for the sanitizer, which sees only what they ask of the C library, and none of the
// atomic operations with which they hand memory from one thread to another.
// - Cairo keeps the clips it lets go of in a lock-free pool, for _cairo_clip_create to take again and
//   _cairo_clip_copy to fill: a clip that one band was drawn with comes to another thread by an atomic exchange,
//   and its first write there seems to race the last write of the thread before. The system's cairo has no names
//   for its own functions, so these are known by the library alone: what cairo itself does through the C library
//   goes unchecked, but what our code does stays checked, in any memory and beside any call into cairo. That hides
//   too a surface freed while a worker's cairo still reads it, which AddressSanitizer finds instead: the canvas's and
//   the window's tests run under both.
// - Mesa, which stands in for a graphics card in the window tests, destroys mutexes and conditions that its own
//   threads have just used, having learned by atomic operations that they are done. Mesa is unloaded with the last
//   renderer, which rules out leaving its calls unchecked as cairo's are, so the races it is in are suppressed. Its
//   drivers are in swrast_dri.so, or in a newer Mesa in libgallium-VERSION.so, which that one only loads.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcairo.so.2\nrace:swrast_dri.so\nrace:libgallium-*.so\n";
}
#endif
