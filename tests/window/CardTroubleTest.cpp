#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backends/online/DeviceAccount.h"
#include "backends/sdl/Window.h"
#include "driver/HeadlessGame.h"
#include "playtest/runs/Profiles.h"
#include "support/TestCatalogue.h"

namespace ninefold {
namespace {

// While set, the window's questions of SDL below fail, as they may on other systems.
struct Failing {
    bool size = false;
    bool surface = false;
};
Failing& Fails() {
    static Failing fails;
    return fails;
}

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSettlingFrames = 10;

// A veteran's town in a real window composed on the card (Mesa's emulated one stands in for it), whose textures
// come from a maker that refuses those that `refuses` picks. The game is handed the window's canvas once, as the
// game's main does, and its input comes only through the window.
class OnTheCard {
public:
    using Rule = std::function<bool(SDL_Point size)>;

    explicit OnTheCard(Rule refuses) : refuses_(std::move(refuses)) { game.Frame({}, {}); }

    void Step() {
        game.Frame(window_.TakeInput(), GuiDriver::kFrame);
        window_.Present();
    }
    void Settle() {
        for (int frame = 0; frame < kSettlingFrames; ++frame) Step();
    }

    // A press or a release of the mouse's button on a control, as SDL would report it.
    void Press(std::string_view control, bool down) const {
        const Vec2 pixel = canvas_.ToPixels({}).Apply(player.Find(control)->rect.Center());
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = event.type,
                        .windowID = SDL_GetWindowID(sdlWindow_),
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = static_cast<int>(pixel.x),
                        .y = static_cast<int>(pixel.y)};
        SDL_PushEvent(&event);
    }

    static void Push(SDL_EventType type) {
        SDL_Event event{.type = type};
        SDL_PushEvent(&event);
    }

    // What the window shows when it draws on the processor, against the canvas's picture.
    bool ShowsTheCanvas() const {
        const SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow_);
        const Pixels& picture = canvas_.Picture();
        if (!surface || surface->w != picture.Width() || surface->h != picture.Height()) return false;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const std::uint32_t expected = picture.Data()[static_cast<std::size_t>(y) * picture.Width() + x];
                if ((row[x] & 0xffffff) != (expected & 0xffffff)) return false;
            }
        }
        return true;
    }

    // The mean difference per channel between the card's last picture, as kept on it, and the canvas's.
    double CardStraysFromCanvas() {
        SDL_Texture* const kept = kept_.back();
        Pixels composed(kWidth, kHeight);
        SDL_SetRenderTarget(renderer_, kept);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, composed.Data().data(), kWidth * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        canvas_.Render();
        const auto want = canvas_.Picture().Data();
        const auto got = composed.Data();
        std::uint64_t total = 0;
        for (std::size_t index = 0; index < want.size(); ++index) {
            for (const int shift : {0, 8, 16}) {
                total += std::abs(static_cast<int>(want[index] >> shift & 0xff) -
                                  static_cast<int>(got[index] >> shift & 0xff));
            }
        }
        return static_cast<double>(total) / (3.0 * static_cast<double>(want.size()));
    }

    bool Composed() const { return window_.Composed(); }
    int Made() const { return made_; }
    int Refused() const { return refused_; }
    int PicturesMade() const { return static_cast<int>(kept_.size()); }
    int PagesMade() const { return pages_; }
    void Refuse(Rule refuses) { refuses_ = std::move(refuses); }

private:
    SDL_Texture* Make(SDL_Renderer& renderer, SDL_TextureAccess access, SDL_Point size) {
        renderer_ = &renderer;
        sdlWindow_ = SDL_RenderGetWindow(&renderer);
        if (refuses_(size)) {
            ++refused_;
            SDL_SetError("refused");
            return nullptr;
        }
        ++made_;
        SDL_Texture* const texture = MakeTexture(renderer, access, size);
        if (size.x == kWidth && size.y == kHeight) kept_.push_back(texture);
        if (access == SDL_TEXTUREACCESS_TARGET && size.x != kWidth) ++pages_;
        return texture;
    }

    // Named, as SDL forgets it whenever the display is closed.
    bool named_ = SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    Rule refuses_;
    int made_ = 0;
    int refused_ = 0;
    int pages_ = 0;
    std::vector<SDL_Texture*> kept_;    // the pictures, the last of them alive
    SDL_Renderer* renderer_ = nullptr;  // while the card draws
    SDL_Window* sdlWindow_ = nullptr;
    MemoryFiles files_ = FilesOf(Profile::veteran, ShippedCatalogue());
    MemoryAudio audio_;
    MemoryLinks links_;
    FixedClock clock_;
    MemoryHttp http_;
    DeviceAccount account_{files_, "Ada"};
    HeadlessGame::MemoryAnalytics analytics_;
    RasterCanvas canvas_{ShareFolder() / "assets", 1, 1};
    Video video_;
    Window window_{video_, canvas_, kWidth, kHeight, std::bind_front(&OnTheCard::Make, this)};

public:
    Game game{ShippedCatalogue(), {window_.Drawn(), audio_, files_, links_, clock_, http_, account_, analytics_}};
    GuiDriver player{game.Screen(), [this](const Input& input, Duration elapsed) {
                         game.Frame(input, elapsed);
                         window_.Present();
                     }};
};

const OnTheCard::Rule kNever = [](SDL_Point) { return false; };
const OnTheCard::Rule kAlways = [](SDL_Point) { return true; };

// Whenever the card refuses, the game goes on drawing on the processor: a tap begun on the card ends on the canvas,
// and the window shows all of the canvas's picture.
TEST(CardTrouble, TheCanvasTakesOverWhenTheCardRefuses) {
    struct Case {
        std::string_view when;
        OnTheCard::Rule refuses;
        bool lostMidway;  // refusing only once the town is on the card, as it is lost and made again
    };
    for (const auto& [when, refuses, lostMidway] :
         {Case{"from the first texture", kAlways, false},
          {"above 1024 pixels", [](SDL_Point size) { return size.x > 1024 || size.y > 1024; }, false},
          {"when the lost textures are made again", kNever, true}}) {
        SCOPED_TRACE(when);
        OnTheCard app(refuses);
        if (lostMidway) {
            app.Settle();
            ASSERT_TRUE(app.Composed());
            app.Refuse(kAlways);
            OnTheCard::Push(SDL_RENDER_DEVICE_RESET);
        }
        app.Press("town.Blacksmith", true);
        app.Step();
        EXPECT_GT(app.Refused(), 0);
        EXPECT_FALSE(app.Composed());
        app.Press("town.Blacksmith", false);
        app.Settle();
        EXPECT_TRUE(app.player.CanTap("building.close"));
        EXPECT_TRUE(app.ShowsTheCanvas());
    }
}

// After either reset, the picture and the pages are made anew, and the next frame is drawn whole.
TEST(CardTrouble, WhatTheCardLostIsMadeAgain) {
    for (const SDL_EventType lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(lost);
        OnTheCard app(kNever);
        app.Settle();
        const int pictures = app.PicturesMade();
        const int pages = app.PagesMade();
        OnTheCard::Push(lost);
        app.Step();
        EXPECT_TRUE(app.Composed());
        EXPECT_EQ(app.PicturesMade(), pictures + 1);
        EXPECT_GT(app.PagesMade(), pages);
        EXPECT_LT(app.CardStraysFromCanvas(), 1.5);
    }
}

// A 4K window's page would be 2048x8192, over what many cards take.
TEST(CardTrouble, PagesFitWhatTheCardTakes) {
    for (const auto& [picture, largest, page] :
         {std::tuple{SDL_Point{540, 960}, SDL_Point{16384, 16384}, SDL_Point{2048, 1024}},
          {{2160, 3840}, {16384, 16384}, {2048, 8192}},
          {{2160, 3840}, {4096, 4096}, {2048, 4096}},
          {{1080, 2400}, {1024, 1024}, {1024, 1024}}}) {
        const SDL_Point sized = Compositor::PageSize(picture, largest);
        EXPECT_EQ(std::pair(sized.x, sized.y), std::pair(page.x, page.y)) << picture.x << "x" << picture.y;
    }
}

// The card's picture cannot be measured, or, on the canvas, the window has no surface for a while: the game goes on
// all the same, on the canvas, and shows all of it once it can.
TEST(CardTrouble, TheGameGoesOnWhenTheWindowCannotBeMeasuredOrDrawnOn) {
    for (const auto& [what, refuses, fails] : {std::tuple{"the card's size", kNever, &Failing::size},
                                               std::tuple{"the canvas's surface", kAlways, &Failing::surface}}) {
        SCOPED_TRACE(what);
        OnTheCard app(refuses);
        app.Settle();
        Fails().*fails = true;
        app.Press("town.Blacksmith", true);
        app.Step();
        app.Press("town.Blacksmith", false);
        app.Step();
        Fails().*fails = false;
        app.Settle();
        EXPECT_FALSE(app.Composed());
        EXPECT_TRUE(app.player.CanTap("building.close"));
        EXPECT_TRUE(app.ShowsTheCanvas());
    }
}

// SDL's own renderer on the processor blends only in its few ways of its own, and not premultiplied colours: a card
// like it would draw every stamp wrong without a word, so it counts as failing.
TEST(CardTrouble, ACardThatCannotBlendPremultipliedColoursFails) {
    HeadlessGame app(ShippedCatalogue(), {.width = kWidth, .height = kHeight, .files = {}, .config = {}});
    app.game.Frame({}, {});
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    Compositor compositor(app.canvas, *renderer);
    EXPECT_THROW(compositor.Render(std::nullopt), CardFailure);
}

// What the game draws on points back at its window, so a window stays where it was made.
TEST(CardTrouble, AWindowIsNeitherCopiedNorMoved) {
    EXPECT_FALSE(std::is_copy_constructible_v<Window> || std::is_move_constructible_v<Window> ||
                 std::is_move_assignable_v<Window>);
}

// A driver named as nothing, as `SDL_RENDER_DRIVER=` in a shell names it, leaves the choice to the game.
TEST(CardChoice, AnEmptyDriverNamesNone) {
    RasterCanvas canvas(ShareFolder() / "assets", 1, 1);
    const auto composed = [&](const char* driver) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        const Video video;
        return Window(video, canvas, kWidth, kHeight).Composed();
    };
    const bool chosen = composed(nullptr);
    EXPECT_EQ(composed(""), chosen);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace ninefold

// In this program these stand in for SDL's own, which they call unless told to fail.
extern "C" int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* width, int* height) {
    static const auto sdl =
        reinterpret_cast<int (*)(SDL_Renderer*, int*, int*)>(dlsym(RTLD_NEXT, "SDL_GetRendererOutputSize"));
    return ninefold::Fails().size ? SDL_SetError("lost") : sdl(renderer, width, height);
}

extern "C" SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    static const auto sdl = reinterpret_cast<SDL_Surface* (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GetWindowSurface"));
    if (!ninefold::Fails().surface) return sdl(window);
    SDL_SetError("lost");
    return nullptr;
}
