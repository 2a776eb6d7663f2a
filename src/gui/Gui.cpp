/*
 * Runs the frame cycle behind the widgets and keeps what they remember by name. BeginFrame matches
 * the input with the controls of the frame before and then empties that list, widgets register
 * themselves again while they are drawn and look up the outcome by name, and EndFrame forgets the
 * names that went unused. Widgets must therefore be drawn between the two calls.
 */
#include "gui/Gui.h"

namespace ninefold {
namespace {

constexpr float kDraggedSize = 170;
constexpr float kSettled = 0.002f;

}  // namespace

void Gui::BeginFrame(const Input& input, float seconds) {
    // This must come before the list is cleared, because the player acted on what the last frame
    // showed.
    gestures_.Update(input.pointer, controls_);
    controls_.clear();
    keys_ = input.keys;
    time_ += seconds;
    deltaTime_ = seconds;
    // A tap has already ended its gesture here, so it is tested for separately to keep the frame
    // awake.
    awake_ = gestures_.Active() || !gestures_.Now().tapped.empty();
    guarded_ = false;
    dragSprite_.clear();
    BeginPainting();
}

void Gui::EndFrame() {
    // Drawn after the widgets so that it lies over them.
    Sprite(Rect::Around(gestures_.Position(), kDraggedSize, kDraggedSize), dragSprite_, {.glow = theme::kInk});
    std::erase_if(memories_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [name, memory] : memories_) memory.used = memory.fresh = false;
    EndPainting();
}

Gui::Memory& Gui::Remember(std::string_view name) {
    auto found = memories_.find(name);
    if (found == memories_.end()) found = memories_.emplace(name, Memory{.born = time_}).first;
    found->second.used = true;
    return found->second;
}

float Gui::Ease(std::string_view name, float target, float rate) {
    Memory& memory = Remember(name);
    // A new name starts at its target without animation, and a value close to its target snaps to
    // it, which lets the frame rate drop.
    if (memory.fresh || std::abs(target - memory.value) < kSettled) return memory.value = target;
    KeepAwake();
    // The exponent makes the pace independent of the frame rate. At rate 10, one step of 0.1 s or
    // two of 0.05 s both close about 63 percent of the gap.
    return memory.value += (target - memory.value) * (1 - std::exp(-rate * deltaTime_));
}

float Gui::Age(std::string_view name) {
    return static_cast<float>(time_ - Remember(name).born);
}

void Gui::Register(std::string_view name, const Rect& rect, Control::Kind kind, bool enabled, std::optional<int> drag) {
    // The rectangle is stored in canvas coordinates, like the pointer's position, so hits are
    // right inside moved or scrolled content.
    controls_.push_back({std::string(name), state_.transform.Apply(rect), state_.clip, kind, enabled && !guarded_, drag,
                         state_.scroller});
}

Gui::Scope Gui::Silenced() {
    Scope scope(*this);
    state_.silent = true;
    return scope;
}

Touch Gui::Area(std::string_view name, const Rect& rect, const AreaOptions& options) {
    Register(name, rect, options.backdrop ? Control::Kind::Backdrop : Control::Kind::Tap, options.enabled,
             options.drag);
    const Control& control = controls_.back();
    // The outcome belongs to the last frame, so a tap on a control that has since been disabled is
    // dropped here.
    if (!control.enabled) return {};

    Touch touch{
        .tapped = gestures_.Now().tapped == name, .held = gestures_.Holds(name), .dragged = gestures_.Drags(name)};
    touch.hovered = gestures_.Dragging() && !touch.dragged && control.Shown().Contains(gestures_.Position());
    if (gestures_.Now().droppedOn == name) touch.dropped = gestures_.Now().dropped;
    if (touch.dragged) dragSprite_ = options.dragSprite;
    if (touch.tapped && !state_.silent) Clicked.Emit();
    return touch;
}

void Gui::BlockBelow() {
    // Controls registered earlier in this frame can no longer be hit in the next update, though
    // they stay painted.
    controls_.clear();
    dragSprite_.clear();
    guarded_ = false;
}

std::vector<std::string> Gui::Texts() const {
    std::vector<std::string> lines;
    std::optional<Vec2> lineEnd;
    for (const DrawCommand& command : frame_) {
        const auto* label = std::get_if<shape::Label>(&command.shape);
        if (!label || command.preload) continue;
        // Runs of different colours read as one line.
        if (!lineEnd || (command.transform.origin - *lineEnd).Length() > 0.1f) lines.emplace_back();
        lines.back() += label->text;
        // The next label continues this line if it starts within 0.1 of this point, where this
        // label ends.
        lineEnd = command.transform.Apply(Vec2{label->width, 0});
    }
    return lines;
}

std::vector<std::string> Gui::Audit() const {
    std::vector<std::string> problems = AuditControls(controls_, Screen());
    problems.insert(problems.end(), problems_.begin(), problems_.end());
    return problems;
}

}  // namespace ninefold
