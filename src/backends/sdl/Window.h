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
// card only when SDL_RENDER_DRIVER names a driver.
class Window {
public:
    // Throws std::runtime_error when it cannot be opened. With no size given, it is as tall as the display allows.
    Window(const Video& video, RasterCanvas& canvas, int width, int height);

    // What the game draws on: the canvas, or what composes it on the card.
    Canvas& Drawn() { return compositor_ ? static_cast<Canvas&>(*compositor_) : canvas_; }
    bool Composed() const { return compositor_ != nullptr; }

    // Sleeps until the player does something, or for `timeout`. While the window cannot be seen it does not return.
    void WaitForInput(std::chrono::milliseconds timeout);
    Input TakeInput();
    void Present();
    bool Closed() const { return closed_; }

    Signal<bool> HiddenChanged;

private:
    void UseCard();
    void SetIcon();
    void FitCanvas();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void AddPointer(PointerEvent::Kind kind, int x, int y, float scroll = 0);

    RasterCanvas& canvas_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unique_ptr<Compositor> compositor_;
    Input input_;
    bool closed_ = false;
    bool hidden_ = false;
    bool exposed_ = true;
};

}  // namespace ninefold
