/*
 * Checks that one font object gives the same letterings to several threads at once as to a single
 * one. An instance used by one thread renders each sample first, and the results serve as the
 * expected letterings. Eight threads then share a second instance, start together at a barrier and
 * count their own mismatches, which are asserted on after they have joined.
 */
#include "backends/raster/Fonts.h"

#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "app/Folders.h"

namespace ninefold {
namespace {

struct Text {
    std::string text;
    Font font;
    float pixelSize;
};

// The sizes are compared besides the data, since masks of 2 by 6 and 3 by 4 could hold equal
// bytes.
bool Same(const Fonts::Lettering& a, const Fonts::Lettering& b) {
    return a.baseline == b.baseline && a.mask.Width() == b.mask.Width() && a.mask.Height() == b.mask.Height() &&
           std::ranges::equal(a.mask.Data(), b.mask.Data());
}

// Each thread renders every text in its own order, so that sizes and faces change under one another.
TEST(Fonts, TextRenderedOnSeveralThreadsAtOnceIsTheSameAsOnOne) {
    const std::vector<Text> texts{{"Glimmer Caves", Font::Title, 41},  {"Level 12", Font::Title, 23},
                                  {"+48 Strength", Font::Bold, 17.5f}, {"jÅ Wf, quietly.", Font::Body, 9},
                                  {"Sold for 1,250", Font::Body, 30},  {"", Font::Bold, 20}};
    const auto dir = ShareFolder() / "assets" / "fonts";
    Fonts alone(dir);
    std::vector<Fonts::Lettering> expected;
    for (const Text& text : texts) expected.push_back(alone.Render(text.text, text.font, text.pixelSize));

    Fonts shared(dir);
    const HeldFormats formats;  // as the canvas holds them before its threads start
    constexpr int kThreads = 8;
    constexpr int kRounds = 20;
    std::barrier start(kThreads);
    // One slot a thread, so no two threads write the same counter. The jthreads join at the end of
    // the block below, before the slots are read.
    std::vector<int> wrong(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                start.arrive_and_wait();
                for (int round = 0; round < kRounds; ++round) {
                    for (std::size_t step = 0; step < texts.size(); ++step) {
                        // With six texts, thread 2 in round 5 begins at (0 + 7) % 6 = 1.
                        const std::size_t index = (step + static_cast<std::size_t>(thread + round)) % texts.size();
                        const Text& text = texts[index];
                        wrong[static_cast<std::size_t>(thread)] +=
                            !Same(shared.Render(text.text, text.font, text.pixelSize), expected[index]);
                    }
                }
            });
        }
    }
    for (int thread = 0; thread < kThreads; ++thread) EXPECT_EQ(wrong[static_cast<std::size_t>(thread)], 0) << thread;
}

}  // namespace
}  // namespace ninefold
