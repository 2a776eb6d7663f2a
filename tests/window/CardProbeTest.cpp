#include "backends/sdl/CardProbe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "backends/sdl/Hush.h"

namespace ninefold {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Shell(const std::string& script) {
    return {"/bin/sh", "-c", script};
}

std::string ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// This process's children, alive or not yet waited for, once those that are ending have had a while to end.
std::vector<int> ChildrenLeft() {
    std::vector<int> children;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;; std::this_thread::sleep_for(20ms)) {
        children.clear();
        std::error_code error;
        for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
             entry.increment(error)) {
            std::ifstream stat(entry->path() / "stat");
            std::string line;
            const std::size_t named = std::getline(stat, line) ? line.rfind(')') : std::string::npos;
            if (named == std::string::npos) continue;
            std::istringstream rest(line.substr(named + 1));
            char state = 0;
            int parent = 0;
            if (rest >> state >> parent && parent == getpid()) children.push_back(std::stoi(entry->path().filename()));
        }
        if (children.empty() || std::chrono::steady_clock::now() > deadline) return children;
    }
}

// The descriptors open here that a program started now would inherit.
std::vector<int> Inherited() {
    std::vector<int> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        const int flags = fcntl(descriptor, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) open.push_back(descriptor);
    }
    return open;
}

// The copy's answer is the first line that bears its tag, taken as soon as it comes; anything else is no card. This
// program itself, under the display with Mesa standing in for a card, answers with Mesa's name when it is asked by
// its parent, and not when the variable was set by anyone else.
TEST(CardProbe, TakesTheCopysTaggedAnswer) {
    const std::string self = ThisProgram();
    const struct {
        const char* copy;
        std::vector<std::string> command;
        std::string answer;  // "emulated" for Mesa's name
    } cases[] = {
        {"this program", {self}, "emulated"},
        {"this program, asked by someone else",
         {"/bin/sh", "-c", "NINEFOLD_ASK_CARD=1 exec \"$0\" --gtest_list_tests", self},
         ""},
        {"one whose driver speaks first", Shell("echo Mesa warning; echo 'ninefold card: Card 9'"), "Card 9"},
        {"one that answers and hangs", Shell("echo 'ninefold card: Card 9'; exec sleep 600"), "Card 9"},
        {"one that says something else", Shell("echo Card 9"), ""},
        {"one that says nothing", Shell("exit 0"), ""},
        {"one that cannot start", {"/nowhere/ninefold"}, ""},
    };
    for (const auto& [copy, command, answer] : cases) {
        SCOPED_TRACE(copy);
        const std::string said = CardProbe(command).Answer();
        if (answer == "emulated") {
            EXPECT_TRUE(EmulatesCard(said)) << said;
        } else {
            EXPECT_EQ(said, answer);
        }
    }
    EXPECT_EQ(ChildrenLeft(), std::vector<int>{});
}

// A copy that says nothing within its time is killed, counts as no card, and is waited for.
TEST(CardProbe, AHangingCopyIsKilled) {
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(CardProbe(Shell("exec sleep 600")).Answer(), "");
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 4900ms);
    EXPECT_EQ(ChildrenLeft(), std::vector<int>{});
}

// Nothing the game has open reaches the copy: neither what it opened itself nor what silencing SDL keeps aside.
TEST(CardProbe, TheCopyInheritsNothingOpen) {
    const std::vector<int> before = Inherited();
    {
        const Hush hush;
        EXPECT_EQ(Inherited(), before);
    }
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const std::string open = "[ -e /dev/fd/" + std::to_string(ends[1]) + " ]";
    EXPECT_EQ(CardProbe(Shell(open + " && echo 'ninefold card: open' || echo 'ninefold card: closed'")).Answer(),
              "closed");
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
}  // namespace ninefold
