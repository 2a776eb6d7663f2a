/*
 * Exercises an interface that is rebuilt in every frame: a screen function calls gui.Button,
 * gui.Scroll and the like, and such a call both places a control and returns what the player did
 * to it. Show stores the function and runs one frame; the driver then turns taps, drags and waits
 * into input and steps further frames. Screens that capture the test's variables by reference see
 * a change at the next step. Results gather in taps or in variables of the test.
 */
#include "gui/Gui.h"

#include <gmock/gmock.h>

#include "driver/GuiDriver.h"
#include "platform/MemoryCanvas.h"

namespace ninefold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

constexpr Rect kLeft{100, 100, 300, 120};
constexpr Rect kRight{600, 100, 300, 120};
constexpr Rect kList{100, 400, 800, 500};

class GuiTest : public testing::Test {
protected:
    void Show(std::function<void()> screen) {
        screen_ = std::move(screen);
        player.Step();
    }
    void Button(const std::string& name, const Rect& rect, bool enabled = true) {
        if (gui.Button(name, rect, "Go", {.enabled = enabled})) taps.push_back(name);
    }
    void Rows(int count, const ScrollOptions& options = {}) {
        const auto list = gui.Scroll("list", kList, 100.0f * static_cast<float>(count), options);
        for (int i = 0; i < count; ++i) Button("row" + std::to_string(i), list.content.Row(i, count));
    }

    MemoryCanvas canvas;
    Gui gui{canvas};
    // Runs one frame. screen_ is empty until Show is called, and calling an empty function throws,
    // so Show comes before the first step.
    GuiDriver player{gui, [this](const Input& input, Duration elapsed) {
                         gui.BeginFrame(input, Seconds(elapsed).count());
                         screen_();
                         gui.EndFrame();
                     }};
    std::vector<std::string> taps;

private:
    std::function<void()> screen_;
};

TEST_F(GuiTest, AButtonActsOnceOnReleaseAndOnlyWhereItWasPressed) {
    int clicks = 0;
    const Connection clicked = gui.Clicked.Connect([&] { ++clicks; });
    bool enabled = true;
    Show([&] {
        Button("left", kLeft, enabled);
        Button("right", kRight);
    });
    player.Drag("left", "right");
    player.Step({.pointer = {{Kind::Down, kLeft.Center()}, {Kind::Cancel}, {Kind::Up, kLeft.Center()}}});
    player.Step({.pointer = {{Kind::Down, kLeft.Center()}}});
    // Disabled between press and release, so the release must not count.
    enabled = false;
    player.Step({.pointer = {{Kind::Up, kLeft.Center()}}});
    EXPECT_THAT(taps, IsEmpty());

    player.Tap("right");
    EXPECT_THAT(taps, ElementsAre("right"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, TapsThatArriveTogetherAreAllTakenInOrder) {
    Show([&] {
        Button("left", kLeft);
        Button("right", kRight);
    });
    const Vec2 left = kLeft.Center(), right = kRight.Center();
    player.Step({.pointer = {{Kind::Down, right}, {Kind::Up, right}, {Kind::Down, left}, {Kind::Up, left}}});
    player.Wait();
    EXPECT_THAT(taps, ElementsAre("right", "left"));
}

TEST_F(GuiTest, ASmallControlTakesNearMissesButNotFromItsNeighbour) {
    Show([&] {
        Button("big", kLeft);
        Button("small", {410, 140, 40, 40});
    });
    // The small button ends at x = 450: a tap 20 beyond it still counts, one 40 beyond does not.
    // The tap at 395 is only 15 away from it but lies on the big button, which keeps it.
    player.TapAt({470, 160});
    player.TapAt({395, 160});
    player.TapAt({490, 160});
    EXPECT_THAT(taps, ElementsAre("small", "big"));
}

TEST_F(GuiTest, ADialogBlocksWhatIsUnderItAndMayIgnoreTheFirstTaps) {
    bool open = false;
    Show([&] {
        Button("under", kLeft);
        if (!open) return;
        const auto dialog = gui.Dialog("reward", {.guarded = true});
        if (dialog.closed) open = false;
    });
    // Two rounds, as the guard against early taps must work at each opening, not just the first.
    for (int opening = 0; opening < 2; ++opening) {
        player.Step({.pointer = {{Kind::Down, kLeft.Center()}}});
        open = true;
        player.Step();
        // This press began on the button before the dialog opened; its release may neither tap the
        // button nor close the dialog.
        player.Step({.pointer = {{Kind::Up, kLeft.Center()}}});
        player.Tap("reward.close");
        EXPECT_TRUE(open);
        player.Wait();
        player.TapAt(kLeft.Center());
        player.Tap("reward.close");
        EXPECT_FALSE(open);
    }
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(GuiTest, DraggingAListScrollsItWithoutTappingARow) {
    Show([&] { Rows(20); });
    player.TapAt({500, 950});  // a row lies there, but clipped
    player.Drag(Vec2{500, 850}, Vec2{500, 450});
    EXPECT_THAT(taps, IsEmpty());
    player.Wait(3s);
    // The drag of 400 alone brings row0 from 400 to 0, and momentum can only take it further up;
    // the list may not come to rest past its last row.
    EXPECT_LE(player.Find("row0")->rect.y, 0);
    EXPECT_GE(player.Find("row19")->rect.Bottom(), kList.Bottom());
    EXPECT_FALSE(gui.Awake());

    // Both rows are reached by name, although row0 has just been scrolled out of view.
    player.Tap("row0");
    player.Tap("row19");
    EXPECT_THAT(taps, ElementsAre("row0", "row19"));
    EXPECT_THAT(gui.Audit(), IsEmpty());
}

TEST_F(GuiTest, ALogFollowsItsEndUntilThePlayerScrollsBack) {
    int count = 10;
    Show([&] { Rows(count, {.followEnd = true}); });
    count = 12;
    player.Step();
    EXPECT_EQ(player.Find("row11")->rect.Bottom(), kList.Bottom());
    // Brings the list back to its start, after which two more rows must not pull it to the end.
    player.Tap("row0");
    count = 14;
    player.Step();
    EXPECT_EQ(player.Find("row0")->rect.y, kList.y);
}

TEST_F(GuiTest, ADropHandsOverWhatWasDraggedAndIsNoTap) {
    std::vector<std::pair<int, int>> drops;
    Show([&] {
        for (int i = 0; i < 8; ++i) {
            const Touch touch = gui.Slot("bag." + std::to_string(i), kList.SquareCell(i, 4, 10),
                                         {.drag = i == 1 ? std::optional(41) : std::nullopt});
            // A plain tap would be listed with -1. So the drag from the empty bag.0, the drop
            // outside the slots and the slot where the last drag began must all leave nothing
            // here.
            if (touch.tapped || touch.dropped) drops.emplace_back(i, touch.dropped.value_or(-1));
        }
    });
    player.Drag("bag.0", "bag.2");
    player.Drag(player.Find("bag.1")->rect.Center(), Vec2{5, 5});
    player.Drag("bag.1", "bag.6");
    EXPECT_THAT(drops, ElementsAre(std::pair(6, 41)));
}

TEST_F(GuiTest, ASliderFollowsThePointerBeyondItsEnds) {
    float value = 0;
    int releases = 0;
    Show([&] { releases += gui.Slider("volume", kLeft, value).released; });
    player.Tap("volume");
    EXPECT_FLOAT_EQ(value, 0.5f);
    player.Drag(kLeft.Center(), Vec2{1000, 900});
    EXPECT_EQ(value, 1);
    // One release from the tap and one from the drag, although that ended far outside the slider.
    EXPECT_EQ(releases, 2);
}

TEST_F(GuiTest, TheAuditFindsEachKindOfMistake) {
    const auto two = [&](const std::string& name, Rect first, Rect second) {
        // Copies the name and the rectangles, since the screen runs after two has returned and its
        // arguments are gone.
        return [=, this] {
            gui.Area("a", first);
            gui.Area(name, second);
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"overlap", two("b", kLeft, kLeft.Moved({50, 50}))},
        {"too small", two("b", {100, 100, 50, 50}, {160, 100, 50, 50})},
        {"used twice", two("a", kLeft, kRight)},
        {"off the canvas", two("b", kLeft, kRight.Moved({400, 0}))},
        {"does not fit", [&] { gui.Text(kLeft, std::string(40, 'a') + " " + std::string(40, 'b')); }},
        {"missing picture", [&] { gui.Sprite(kLeft, "nowhere"); }},
    };
    for (const auto& [problem, screen] : cases) {
        Show(screen);
        // Each screen must yield exactly one finding, so nothing may be left over from the one
        // before.
        EXPECT_THAT(gui.Audit(), ElementsAre(HasSubstr(problem)));
    }
}

TEST_F(GuiTest, OtherPeoplesWordsAreNotReadAsTags) {
    const std::string words = "a<color=#FF0000>b</color>";
    Show([&] {
        gui.Text(kList, words);
        gui.Text(kList, words, {.plain = true});
    });
    EXPECT_THAT(gui.Texts(), ElementsAre("ab", words));
}

TEST_F(GuiTest, AMissingDrawingTakesTheStandInOfItsFolder) {
    canvas.drawings["hero/plain"] = {};
    const std::array<StandIn, 2> standIns{{{"hero", "hero/plain"}, {"hats", "hats/plain"}}};
    gui.UseStandIns(standIns);
    const Drawing* found[3];
    Show([&] {
        found[0] = gui.FindDrawing("hero/chain");
        // The folder must match as a whole: hero covers hero/chain but not heroes/chain.
        found[1] = gui.FindDrawing("heroes/chain");
        found[2] = gui.FindDrawing("hats/crown");
    });
    EXPECT_EQ(found[0], &canvas.drawings["hero/plain"]);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2], nullptr) << "its stand-in is missing too";
    EXPECT_THAT(gui.Audit(), ElementsAre("missing picture: hats/crown", "missing picture: heroes/chain"));
}

}  // namespace
}  // namespace ninefold
