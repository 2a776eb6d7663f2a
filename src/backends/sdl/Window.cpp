#include "backends/sdl/Window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ninefold {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr SDL_Point kSmallestWindow{270, 480};
constexpr float kWheelStep = 140;

SDL_Point SizeForDisplay() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // A tenth is left for the title bar and a margin.
    const int height = display.h * 9 / 10;
    const int width = std::min(display.w, height * 9 / 16);
    return {width, std::min(height, width * 20 / 9)};
}

SdlSurface ViewOf(const Pixels& pixels, SDL_PixelFormatEnum format) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data().data(), pixels.Width(), pixels.Height(), 32,
                                                         pixels.Width() * 4, format));
}

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
}

// Whether the renderer's OpenGL is one of Mesa's that run on the processor. Asked while its context is current.
bool RendererEmulatesCard() {
    constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    return name && EmulatesCard(reinterpret_cast<const char*>(name));
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const Video& video, RasterCanvas& canvas, int width, int height, TextureMaker make) : canvas_(canvas) {
    const SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : SizeForDisplay();
    window_.reset(SDL_CreateWindow("Ninefold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_StopTextInput();
    SetIcon();
    UseCard(video, std::move(make));
    if (!renderer_ && !SDL_GetWindowSurface(window_.get())) Fail("cannot draw in the window");
    FitCanvas();
}

void Window::UseCard(const Video& video, TextureMaker make) {
    const char* driver = NamedDriver();
    if (driver && std::string_view(driver) == "software") return;
    // OpenGL emulated on the processor composes more slowly than our own canvas draws, and holds more memory; it is
    // taken only when a driver is asked for by name, as the tests and benchmarks do to stand in for a card. Unnamed,
    // another process finds out first, so that this one loads no driver that it would not keep.
    if (!driver) {
        const std::string card = video.CardName();
        if (card.empty() || EmulatesCard(card)) return;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    SDL_RendererInfo info{};
    // The picture and the shared pages are drawn on.
    const bool declined = !renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0 ||
                          std::string_view(info.name) == "software" || !(info.flags & SDL_RENDERER_TARGETTEXTURE) ||
                          (!driver && RendererEmulatesCard());
    if (declined) {
        renderer_.reset();
        return;
    }
    compositor_ = std::make_unique<Compositor>(canvas_, *renderer_, std::move(make));
}

// What the canvas was shown is all there is to show, so nothing is lost but the card's speed.
void Window::LeaveCard(const CardFailure& failure) {
    std::fprintf(stderr, "ninefold: drawing on the processor from now on, as the graphics card failed: %s\n",
                 failure.what());
    compositor_.reset();
    renderer_.reset();
    exposed_ = true;
    FitCanvas();
}

void Window::SetIcon() {
    constexpr int kIconSize = 128;
    if (const Drawing* icon = canvas_.FindDrawing("ui/icon")) {
        const Pixels pixels = Pixels::Load(icon->whole.halfFile, false).Resized(kIconSize, kIconSize);
        SDL_SetWindowIcon(window_.get(), ViewOf(pixels, SDL_PIXELFORMAT_ARGB8888).get());
    }
}

void Window::FitCanvas() {
    SDL_Point size{};
    if (renderer_) {
        // Leaving the card fits the canvas to the window's surface.
        if (SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y) != 0) {
            LeaveCard(CardFailure(std::string("cannot measure the window: ") + SDL_GetError()));
            return;
        }
    } else if (const SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) {
        size = {surface->w, surface->h};
    } else {
        return;  // until the window has a surface again
    }
    if (size.x != canvas_.Picture().Width() || size.y != canvas_.Picture().Height()) canvas_.Resize(size.x, size.y);
}

void Window::WaitForInput(std::chrono::milliseconds timeout) {
    const auto deadline = static_cast<std::int64_t>(SDL_GetTicks64()) + timeout.count();
    SDL_Event event;
    while (!closed_ && (hidden_ || (input_.pointer.empty() && input_.keys.empty()))) {
        const std::int64_t left = deadline - static_cast<std::int64_t>(SDL_GetTicks64());
        if (!hidden_ && left <= 0) return;
        if (SDL_WaitEventTimeout(&event, hidden_ ? -1 : static_cast<int>(left))) Handle(event);
    }
}

Input Window::TakeInput() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    FitCanvas();
    return std::exchange(input_, {});
}

// SDL reports a finger as the mouse's left button.
void Window::Handle(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        // What was drawn on the card, or all its textures, are gone.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (compositor_) compositor_->Lost();
            exposed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            AddPointer(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) AddPointer(Kind::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            AddPointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, -event.wheel.preciseY * kWheelStep);
            break;
        case SDL_KEYDOWN:
            if (const SDL_Keycode key = event.key.keysym.sym; !event.key.repeat && key >= SDLK_a && key <= SDLK_z) {
                input_.keys += static_cast<char>(key);
            }
            break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    const bool hidden = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    if (std::exchange(hidden_, hidden) != hidden) HiddenChanged.Emit(hidden);
    exposed_ = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.pointer.push_back({PointerEvent::Kind::Cancel});
}

void Window::AddPointer(PointerEvent::Kind kind, int x, int y, float scroll) {
    // On a high-density display, a point of the window is more than one pixel.
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const float density = static_cast<float>(canvas_.Picture().Width()) / static_cast<float>(width);
    const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * density;
    input_.pointer.push_back({kind, canvas_.FromPixels(pixel), scroll});
}

void Window::Present() {
    // A window that has just appeared has nothing older to show meanwhile.
    const auto patience = exposed_ ? std::nullopt : std::optional(RasterCanvas::kLivePatience);
    if (compositor_) {
        try {
            if (compositor_->Render(patience, std::exchange(exposed_, false))) SDL_RenderPresent(renderer_.get());
            return;
        } catch (const CardFailure& failure) {
            LeaveCard(failure);
        }
    }
    PresentCanvas(exposed_ ? std::nullopt : patience);
}

void Window::PresentCanvas(std::optional<std::chrono::milliseconds> patience) {
    std::vector<Rect> changed = canvas_.Render(patience);
    const Pixels& picture = canvas_.Picture();
    if (std::exchange(exposed_, false)) {
        changed = {{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())}};
    }
    if (changed.empty()) return;

    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    // Drawn whole once the window has a surface again.
    if (!surface) {
        exposed_ = true;
        return;
    }
    std::vector<SDL_Rect> rects;
    std::ranges::transform(changed, std::back_inserter(rects), ToSdl);
    if (surface->format->format == SDL_PIXELFORMAT_XRGB8888 && surface->w == picture.Width() &&
        surface->h == picture.Height()) {
        SDL_LockSurface(surface);
        canvas_.CopyTo(changed, surface->pixels, surface->pitch);
        SDL_UnlockSurface(surface);
    } else {
        const SdlSurface view = ViewOf(picture, SDL_PIXELFORMAT_XRGB8888);
        for (SDL_Rect rect : rects) SDL_BlitSurface(view.get(), &rect, surface, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace ninefold
