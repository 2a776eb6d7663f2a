#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backends/sdl/Compositor.h"
#include "backends/sdl/Video.h"
#include "driver/Guide.h"
#include "driver/HeadlessGame.h"
#include "playtest/monkey/Champion.h"
#include "playtest/runs/Profiles.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

// How far the card may stray from the canvas: filtering and rounding differ a little, a shape out of place or
// drawn the wrong way differs a lot.
constexpr double kMostMeanDifference = 1.5;  // per channel, of 255
constexpr int kFarOff = 64;
constexpr double kMostShareFarOff = 0.004;
// A small shape left out shows in the square about it.
constexpr int kTile = 32;
constexpr double kMostTileDifference = 9;
constexpr int kLastFightFrame = 24;
constexpr int kFightFramesApart = 4;

struct Difference {
    double mean = 0;
    double farOff = 0;     // the share of pixels with a channel off by more than kFarOff
    double worstTile = 0;  // the mean in the square where it is largest
};

Difference Compare(const Pixels& expected, const Pixels& actual) {
    const int width = expected.Width();
    const int height = expected.Height();
    const int columns = (width + kTile - 1) / kTile;
    std::vector<double> tiles(static_cast<std::size_t>(columns) * ((height + kTile - 1) / kTile));
    std::uint64_t total = 0;
    std::size_t far = 0;
    const auto want = expected.Data();
    const auto got = actual.Data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * width + x;
            int worst = 0;
            int sum = 0;
            for (const int shift : {0, 8, 16}) {
                const int off = std::abs(static_cast<int>(want[index] >> shift & 0xff) -
                                         static_cast<int>(got[index] >> shift & 0xff));
                sum += off;
                worst = std::max(worst, off);
            }
            total += sum;
            far += worst > kFarOff;
            tiles[static_cast<std::size_t>(y / kTile) * columns + x / kTile] += sum / (3.0 * kTile * kTile);
        }
    }
    const auto pixels = static_cast<double>(want.size());
    return {static_cast<double>(total) / (3 * pixels), static_cast<double>(far) / pixels, std::ranges::max(tiles)};
}

// Shapes drawn by hand are clipped to the whole canvas.
constexpr Rect kAll{0, 0, 1080, 1920};

// A veteran's game with no window, whose frames the canvas draws and the card composes too, each redrawing only what
// changed, as the window has them do.
class BothWays {
public:
    explicit BothWays(HeadlessGame::Setup setup)
        : app_(ShippedCatalogue(), setup), width_(setup.width), height_(setup.height) {
        window_.reset(SDL_CreateWindow("Ninefold", 0, 0, 64, 64, SDL_WINDOW_HIDDEN));
        if (window_)
            renderer_.reset(
                SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer_) throw std::runtime_error(std::string("no accelerated renderer: ") + SDL_GetError());
        target_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
        compositor_.emplace(app_.canvas, *renderer_);
    }

    // Follows the guide up to and with its tap on `last`, drawing only the last frame.
    void GoOnUntil(std::string_view last) {
        const bool following = std::exchange(following_, false);
        for (int step = 0; step < 20'000; ++step) {
            player_.Wait(1s);
            if (app_.game.Run()) MakeChampion(app_.game.Run()->combat.player);
            if (guide_.TapOn() == last) {
                following_ = following;
                return;
            }
        }
        throw std::runtime_error(fmt::format("never came to {}", last));
    }

    // Whether each frame is drawn both ways as it is shown, or only those compared.
    void Follow(bool following) { following_ = following; }
    GuiDriver& Player() { return player_; }
    const Drawing& DrawingOf(std::string_view sprite) const { return *app_.canvas.FindDrawing(sprite); }
    void Show(const DrawList& frame) { app_.canvas.Show(frame); }

    void ExpectAlike(const std::string& screen) {
        Draw();
        Pixels composed(width_, height_);
        SDL_SetRenderTarget(renderer_.get(), target_.get());
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, composed.Data().data(), width_ * 4);
        cairo_surface_mark_dirty(composed.Surface());

        const Difference difference = Compare(app_.canvas.Picture(), composed);
        if (difference.mean <= kMostMeanDifference && difference.farOff <= kMostShareFarOff &&
            difference.worstTile <= kMostTileDifference) {
            return;
        }
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        const std::string name = fmt::format("{}-{}x{}", screen, width_, height_);
        app_.canvas.Picture().SavePng(folder / (name + "-canvas.png"));
        composed.SavePng(folder / (name + "-card.png"));
        ADD_FAILURE() << fmt::format(
            "{} differs by {:.2f} on average and {:.1f} in one place, with {:.2f}% of pixels "
            "far off; see {}-*.png",
            name, difference.mean, difference.worstTile, 100 * difference.farOff, (folder / name).string());
    }

private:
    // The card's picture first, as the canvas puts its last frame in place when it renders. Neither draws all of it
    // again: the card keeps its picture in `target_`, and presents nothing when nothing changed.
    void Draw() {
        SDL_SetRenderTarget(renderer_.get(), target_.get());
        compositor_->Render(std::nullopt);
        app_.canvas.Render();
    }

    HeadlessGame app_;
    int width_;
    int height_;
    bool following_ = false;
    GuiDriver player_{app_.game.Screen(), [this](const Input& input, Duration elapsed) {
                          app_.game.Frame(input, elapsed);
                          if (following_) Draw();
                      }};
    Guide guide_{app_.game.Screen(), player_};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Texture, SDL_DestroyTexture> target_;
    std::optional<Compositor> compositor_;
};

class CardComposing : public testing::TestWithParam<std::pair<int, int>> {
protected:
    Video video_;
};

// The town and a panel of it, the map, a fight in the middle of blows, and the run's tabs; panels opening and the
// fight drawn frame by frame.
TEST_P(CardComposing, DrawsAsTheCanvasDoes) {
    const auto [width, height] = GetParam();
    BothWays game({.width = width, .height = height, .files = FilesOf(Profile::veteran, ShippedCatalogue())});
    game.Player().Wait(1s);
    game.ExpectAlike("town");
    game.Follow(true);
    game.Player().Tap("town.Blacksmith");
    game.ExpectAlike("blacksmith");
    game.Player().Tap("building.close");
    game.GoOnUntil("fight.attack");
    // Sparks fly about a fifth of a second after the blow.
    for (int frame = 1; frame <= kLastFightFrame; ++frame) {
        game.Player().Step();
        if (frame % kFightFramesApart == 0) game.ExpectAlike(fmt::format("fight-{}", frame));
    }
    game.GoOnUntil("rewards.ok");
    game.Player().Wait(1s);
    game.ExpectAlike("map");
    game.Player().Tap("tab.options");
    game.ExpectAlike("options");
}

// Large boxes with round corners come from small ones stretched, tints are the card's, and rings are bands: each as
// the canvas draws.
TEST_P(CardComposing, StretchesTintsAndBendsAsTheCanvasDoes) {
    const auto [width, height] = GetParam();
    BothWays game({.width = width, .height = height, .files = FilesOf(Profile::veteran, ShippedCatalogue())});
    game.Player().Wait(1s);
    const Bitmap& skull = game.DrawingOf("glyph/death-skull").whole;
    const auto at = [](float x, float y) { return Transform::Move({x, y}); };
    DrawList frame{{shape::Box{.size = {1080, 1920}, .fill = Color(0x202830)}, at(0, 0), kAll}};
    for (const auto& [box, place, alpha] :
         {std::tuple{shape::Box{.size = {600.3f, 361.2f},
         .radius = 44,
         .fill = Color(0x5a3d2b),
         .edge = Color(0xe0b050),
         .edgeWidth = 6},
                     at(40, 60), 1.0f},
          {shape::Box{.size = {360, 520},
          .radius = 28,
          .fill = Color(0x3050a0),
          .fillEnd = Color(0x101830),
          .edge = Color(0xffffff),
          .edgeWidth = 4},
           at(681, 80), 0.7f},
          {shape::Box{.size = {1000, 80}, .radius = 40, .fill = Color(0xc03030)}, at(40, 700), 1.0f}}) {
        frame.push_back({box, place, kAll, alpha});
    }
    for (const auto& [tint, grey, alpha, additive] : {std::tuple{Color(0xff4020), false, 1.0f, false},
                                                      {Color(0x40a0ff), true, 0.6f, false},
                                                      {Color(0xffe080), false, 0.8f, true}}) {
        const auto x = static_cast<float>(frame.size()) * 220 - 820;
        frame.push_back({shape::Picture{.bitmap = &skull, .size = {180, 180}, .tint = tint, .grey = grey}, at(x, 900),
                         kAll, alpha, additive});
    }
    // Rings, as shock waves are, of a size and width that change every frame.
    for (const auto& [radius, width, color] :
         {std::tuple{150.0f, 5.3f, Color(0xffd080).Faded(0.6f)}, {260.0f, 19.0f, Color(0x80c0ff)}}) {
        shape::Path ring{.color = color, .lineWidth = width};
        for (int degrees = 0; degrees <= 360; degrees += 12) {
            ring.points.push_back(Vec2::Polar(static_cast<float>(degrees), 1) * radius);
        }
        frame.push_back({ring, at(540.3f, 1500.6f), kAll});
    }
    game.Show(frame);
    game.ExpectAlike("shapes");
}

// Frames that differ from the last in one way alone: the card redraws where something only fades, and both where a
// shape left and where it came to.
TEST_P(CardComposing, RedrawsWhatFadesOrMovesAsTheCanvasDoes) {
    const auto [width, height] = GetParam();
    BothWays game({.width = width, .height = height, .files = FilesOf(Profile::veteran, ShippedCatalogue())});
    game.Player().Wait(1s);
    const Bitmap& skull = game.DrawingOf("glyph/death-skull").whole;
    const Bitmap& scenery = game.DrawingOf("levels/caves").parts.front().bitmap;
    const auto frame = [&](float fade, Vec2 place) {
        return DrawList{{shape::Picture{.bitmap = &scenery, .size = {1080, 1200}}, Transform::Move({0, 0}), kAll},
                        {shape::Picture{.bitmap = &skull, .size = {400, 400}}, Transform::Move({100, 300}), kAll, fade},
                        {shape::Picture{.bitmap = &skull, .size = {400, 400}, .tint = Color(0x60c0ff)},
                         Transform::Move(place), kAll},
                        {shape::Path{.points = {{0, 0}, {300, 200}}, .color = Color(0xffe080), .lineWidth = 12},
                         Transform::Move(place + Vec2{0, 500}), kAll, 1, true}};
    };
    for (const auto& [name, fade, place] : {std::tuple{"still", 1.0f, Vec2{560, 900}},
                                            {"faded", 0.35f, Vec2{560, 900}},
                                            {"moved", 0.35f, Vec2{613.3f, 941}},
                                            {"moved-back", 0.35f, Vec2{560, 900}}}) {
        game.Show(frame(fade, place));
        game.ExpectAlike(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardComposing, testing::Values(std::pair{540, 960}, std::pair{1080, 2400}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

}  // namespace
}  // namespace ninefold
