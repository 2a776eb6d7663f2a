/*
 * Tests the wait between choosing a run and playing it, with a canvas whose preloading progress
 * the test sets by hand. That canvas passes questions of size, drawings and text on to the
 * headless one, but keeps the last frame it was shown, so that a test can see which pictures were
 * asked for. A driver taps through the controls that lead from the town to a run. The run must be
 * absent at half progress and present at full, and closing the game during the wait must leave the
 * right save file.
 */
#include <gmock/gmock.h>

#include "backends/content/CatalogueLoader.h"
#include "driver/HeadlessGame.h"

namespace ninefold {
namespace {

// Takes as long over preloading as it is told to.
struct SlowCanvas : Canvas {
    explicit SlowCanvas(Canvas& real) : real(real) {}

    Vec2 Size() const override { return real.Size(); }
    const Drawing* FindDrawing(std::string_view sprite) const override { return real.FindDrawing(sprite); }
    float TextWidth(std::string_view text, Font font) const override { return real.TextWidth(text, font); }
    void Show(const DrawList& frame) override { shown = frame; }
    float Preloaded() const override { return ready; }

    // Other shapes than pictures are passed over, and a file drawn several times appears once, so
    // the results can be compared as sets.
    std::set<std::string> Pictures(bool preloaded) const {
        std::set<std::string> files;
        for (const DrawCommand& command : shown) {
            const auto* picture = std::get_if<shape::Picture>(&command.shape);
            if (picture && command.preload == preloaded) files.insert(picture->bitmap->file);
        }
        return files;
    }

    Canvas& real;
    DrawList shown;
    float ready = 0.5f;
};

TEST(Loading, WaitsForThePicturesOfTheRunsFirstFrameAndTakesNoTaps) {
    const Catalogue catalogue = LoadCatalogue(ShareFolder() / "content");
    HeadlessGame parts(catalogue);
    SlowCanvas canvas(parts.canvas);
    Game game(catalogue, {canvas, parts.audio, parts.files, parts.links, parts.wallClock, parts.http, parts.account,
                          parts.analytics});
    GuiDriver player(game.Screen(), [&](const Input& input, Duration elapsed) { game.Frame(input, elapsed); });
    for (const char* control : {"town.play", "start.new", "mode.normal", "weapon.Bow"}) {
        player.Wait();
        player.Tap(control);
    }

    player.Wait();
    ASSERT_FALSE(game.Run());
    EXPECT_EQ(game.Town()->hub.LoadProgress(), 0.5f);
    EXPECT_THAT(game.Screen().Controls(), testing::IsEmpty());
    const std::set<std::string> preloaded = canvas.Pictures(true);

    canvas.ready = 1;
    player.Step();
    ASSERT_TRUE(game.Run());
    player.Step();
    // An empty set is a subset of anything, so the frame must also be shown to hold pictures.
    EXPECT_THAT(canvas.Pictures(false),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::IsSubsetOf(preloaded)));
}

// A continued run has left its file as the loading begins, and nothing of it has been played; a new one has not
// been saved, and does not replace the saved one yet.
TEST(Loading, ClosedBehindItPutsAContinuedRunBackInItsFile) {
    const Catalogue catalogue = LoadCatalogue(ShareFolder() / "content");
    HeadlessGame parts(catalogue);
    SlowCanvas canvas(parts.canvas);
    std::optional<Game> game;
    std::optional<GuiDriver> player;
    const auto start = [&] {
        // The driver was built on the old game's screen, so it goes before emplace destroys that
        // game.
        player.reset();
        game.emplace(catalogue, Platform{canvas, parts.audio, parts.files, parts.links, parts.wallClock, parts.http,
                                         parts.account, parts.analytics});
        player.emplace(game->Screen(), [&](const Input& input, Duration elapsed) { game->Frame(input, elapsed); });
    };
    const auto tap = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            player->Wait();
            player->Tap(control);
        }
        player->Wait();
    };
    canvas.ready = 1;
    start();
    tap({"town.play", "start.new", "mode.normal", "weapon.Bow"});
    tap({"tab.options", "options.menu", "menu.save"});
    ASSERT_TRUE(game->Town());
    // If the taps above saved nothing, at() throws here, before anything is compared with a
    // missing save.
    const std::string saved = parts.files.contents.at("run.dat");

    canvas.ready = 0.5f;
    // The continued run comes first: closing it has to put the file back, and the pass with the
    // new run then needs to find it there.
    for (const bool continued : {true, false}) {
        start();
        tap({"town.play"});
        tap({continued ? "start.continue" : "start.new"});
        if (!continued) tap({"mode.normal", "weapon.Sword"});
        ASSERT_FALSE(game->Run());
        EXPECT_EQ(parts.files.Exists("run.dat"), !continued);
        game->Close();
        EXPECT_TRUE(parts.files.Read("run.dat") == saved) << continued;
    }
}

}  // namespace
}  // namespace ninefold
