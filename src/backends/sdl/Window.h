#pragma once

#include <SDL.h>

#include <chrono>

#include <memory>

#include "backends/sdl/Compositor.h"
#include "backends/sdl/Video.h"
#include "platform/Input.h"
#include "platform/Signal.h"

namespace ninefold {

// The game's one window, showing a canvas that it keeps at its own resolution. Where there is a graphics card, and
// SDL_RENDER_DRIVER is not "software", the card composes the picture. OpenGL emulated on the processor counts as a
// card only when SDL_RENDER_DRIVER names a driver. Should the card refuse a texture or a draw, the window draws on
// the processor from then on.
class Window {
public:
    // Throws std::runtime_error when it cannot be opened. With no size given, it is as tall as the display allows.
    // The card's textures come from `make`.
    Window(const Video& video, RasterCanvas& canvas, int width, int height, TextureMaker make = MakeTexture);
    // What it draws on points back at it.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What the game draws on, for as long as the window lives: the canvas, or what composes it on the card.
    Canvas& Drawn() { return drawn_; }
    bool Composed() const { return compositor_ != nullptr; }

    // Sleeps until the player does something, or for `timeout`. While the window cannot be seen it does not return.
    void WaitForInput(std::chrono::milliseconds timeout);
    Input TakeInput();
    void Present();
    bool Closed() const { return closed_; }

    Signal<bool> HiddenChanged;

private:
    // Passes everything on to whichever draws now.
    class Shown final : public Canvas {
    public:
        explicit Shown(Window& window) : window_(window) {}

        Vec2 Size() const override { return Now().Size(); }
        const Drawing* FindDrawing(std::string_view sprite) const override { return Now().FindDrawing(sprite); }
        float TextWidth(std::string_view text, Font font) const override { return Now().TextWidth(text, font); }
        void Show(const DrawList& frame) override { Now().Show(frame); }
        float Preloaded() const override { return Now().Preloaded(); }

    private:
        Canvas& Now() const {
            return window_.compositor_ ? static_cast<Canvas&>(*window_.compositor_) : window_.canvas_;
        }

        Window& window_;
    };

    void UseCard(const Video& video, TextureMaker make);
    void LeaveCard(const CardFailure& failure);
    void PresentCanvas(std::optional<std::chrono::milliseconds> patience);
    void SetIcon();
    void FitCanvas();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void AddPointer(PointerEvent::Kind kind, int x, int y, float scroll = 0);

    RasterCanvas& canvas_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unique_ptr<Compositor> compositor_;
    Shown drawn_{*this};
    Input input_;
    bool closed_ = false;
    bool hidden_ = false;
    bool exposed_ = true;
};

}  // namespace ninefold
