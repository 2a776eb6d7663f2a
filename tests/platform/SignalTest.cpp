/*
 * Checks that listeners can be added or dropped, and the signal itself destroyed, while an
 * emission is under way.
 */
#include "platform/Signal.h"

#include <gtest/gtest.h>
#include <string>

namespace ninefold {
namespace {

TEST(Signal, ListenersMayChangeDuringAnEmission) {
    Signal<> signal;
    std::string log;
    Connection first, second, late;
    first = signal.Connect([&] {
        first = {};
        second = {};
        late = signal.Connect([&] { log += 'c'; });
        log += 'a';
    });
    second = signal.Connect([&] { log += 'b'; });
    signal.Emit();
    // The dropped second listener is skipped, and the one connected during the emission has to
    // wait for the next.
    EXPECT_EQ(log, "a");
    signal.Emit();
    EXPECT_EQ(log, "ac");
}

TEST(Signal, EitherSideMayDieFirst) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    {
        const Connection brief = signal->Connect([&](int) { sum += 100; });
    }
    const Connection killer = signal->Connect([&](int) { signal.reset(); });
    const Connection adder = signal->Connect([&](int value) { sum += value; });
    signal->Emit(3);
    // The emission goes on after killer destroys the signal, so adder still receives the 3.
    EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace ninefold
