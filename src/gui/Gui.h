#pragma once

#include <functional>
#include <map>
#include <span>

#include "gui/Gestures.h"
#include "gui/Painter.h"
#include "gui/Widgets.h"
#include "platform/Signal.h"

namespace ninefold {

// Immediate-mode widgets: a screen draws its controls every frame, and each tells what the player did to it.
//
//     const auto dialog = gui.Dialog("shop", {.title = "Shop"});
//     Rect body = dialog.body;
//     if (gui.Button("shop.buy", body.CutBottom(120), "Buy", {.enabled = shop.CanBuy()})) shop.BuyItem();
//     if (dialog.closed) shop.Close();
//
// Names are stable and unique within a frame. What is remembered under a name is forgotten after a frame without it.
class Gui : public Painter {
public:
    using Painter::Painter;

    void BeginFrame(const Input& input, float seconds);
    void EndFrame();

    // For animation: the seconds since the start, and since the last frame.
    float Time() const { return static_cast<float>(time_); }
    float DeltaTime() const { return deltaTime_; }
    bool KeyPressed(char key) const { return keys_.find(key) != std::string::npos; }

    // While nothing moves fast the frame rate drops. Call this in every frame of a quick animation.
    void KeepAwake() { awake_ = true; }
    bool Awake() const { return awake_; }

    // Until it ends, tapping a control raises no Clicked.
    Scope Silenced();

    // A control with no look of its own.
    Touch Area(std::string_view name, const Rect& rect, const AreaOptions& options = {});
    bool Button(std::string_view name, const Rect& rect, std::string_view label, const ButtonOptions& options = {});
    // A framed square for an item or a talent. Glyphs are drawn as tiles.
    Touch Slot(std::string_view name, const Rect& rect, const SlotOptions& options = {});
    // True when tapped; the caller flips the value.
    bool Toggle(std::string_view name, const Rect& rect, std::string_view label, bool on);
    // `value` runs from 0 to 1.
    SliderResult Slider(std::string_view name, const Rect& rect, float& value);
    // Controls "NAME.TAB" side by side. Gives the index of the one tapped.
    std::optional<int> Tabs(std::string_view name, const Rect& rect, std::span<const Tab> tabs, int selected);
    // Eases to `fraction`, leaving a pale trail when it falls.
    void Bar(std::string_view name, const Rect& rect, float fraction, const BarStyle& style = {});

    ScrollView Scroll(std::string_view name, const Rect& rect, float contentHeight, const ScrollOptions& options = {});
    // Dims and blocks all that was drawn before it.
    DialogView Dialog(std::string_view name, const DialogOptions& options = {});
    // Blocks all that was drawn before, for a modal screen with a look of its own.
    void BlockBelow();

    // A value that follows `target`, closing most of the gap in 1 / `rate` seconds.
    float Ease(std::string_view name, float target, float rate = 10);
    // For how many seconds this name has been asked about in every frame.
    float Age(std::string_view name);

    // The last frame, for tests: what can be touched, what can be read, what was drawn, and what is wrong with the
    // layout.
    const std::vector<Control>& Controls() const { return controls_; }
    std::vector<std::string> Texts() const;
    const DrawList& Drawn() const { return frame_; }
    std::vector<std::string> Audit() const;

    // A control was tapped, outside a silenced scope.
    Signal<> Clicked;

private:
    struct Memory {
        double born = 0;
        float value = 0;
        float speed = 0;
        float limit = 0;
        bool fresh = true;
        bool used = true;
    };

    Memory& Remember(std::string_view name);
    void Register(std::string_view name, const Rect& rect, Control::Kind kind, bool enabled,
                  std::optional<int> drag = {});
    void ButtonFace(Rect face, std::string_view label, const ButtonOptions& options, Color ink);
    bool CloseButton(std::string_view name, const Rect& rect);
    void SlotFace(const Rect& rect, const SlotOptions& options);
    void TabFace(const Rect& rect, const Tab& tab, bool selected, bool held);
    float ScrollOffset(std::string_view name, float limit, const ScrollOptions& options);

    Gestures gestures_;
    std::vector<Control> controls_;
    std::map<std::string, Memory, std::less<>> memories_;
    std::string keys_;
    std::string dragSprite_;
    double time_ = 0;
    float deltaTime_ = 0;
    bool awake_ = false;
    bool guarded_ = false;
};

}  // namespace ninefold
