#include "backends/raster/Workers.h"

#include <algorithm>

namespace ninefold {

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
// Cairo and SDL pass some of their own memory between threads through lock-free pools and locks that the sanitizer
// cannot see, as the libraries are not built for it. Races in our own code are still reported.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcairo.so\nrace:libSDL2-2.0.so\n";
}
#endif
