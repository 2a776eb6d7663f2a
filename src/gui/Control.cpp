/*
 * Finds the control that a point belongs to and checks a drawn layout for trouble. ControlAt walks
 * the list from the back, so the order in which controls were added is their stacking order. The
 * audit looks at each control alone and at each pair once, and reports in plain strings.
 */
#include "gui/Control.h"

#include <limits>

#include "gui/Theme.h"

namespace ninefold {
namespace {

// Layouts are in floating point, and neighbours may share an edge.
constexpr float kSlack = 1;

// The shared area is shrunk by kSlack on each side, so rounding errors along a common edge do not
// count.
bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).Inset(kSlack).Empty();
}

bool IsGround(const Control& control) {
    return control.kind == Control::Kind::Scroll || control.kind == Control::Kind::Backdrop;
}

bool LeavesScreen(const Control& control, const Rect& screen) {
    // Inside a list only the visible part is judged, since rows scrolled out of view may lie
    // beyond the screen.
    const Rect rect = control.scroller < 0 ? control.rect : control.Shown();
    const Rect inside = rect.Intersection(screen);
    return !rect.Empty() && (inside.w < rect.w - kSlack || inside.h < rect.h - kSlack);
}

void AuditPair(const Control& a, const Control& b, std::vector<std::string>& problems) {
    if (a.name == b.name) problems.push_back("name used twice: " + a.name);
    // Other controls are expected to lie over these kinds, so only their names are compared.
    if (IsGround(a) || IsGround(b)) return;
    if (Overlap(a.Shown(), b.Shown())) {
        problems.push_back("controls overlap: " + a.name + " and " + b.name);
    } else if (Overlap(a.TouchArea(), b.TouchArea())) {
        problems.push_back("tap targets too small: " + a.name + " and " + b.name);
    }
}

}  // namespace

Rect Control::TouchArea() const {
    // The clip comes last, so a row half scrolled out of its list cannot be tapped outside the
    // list.
    return rect.Centered(std::max(rect.w, theme::kTapSize), std::max(rect.h, theme::kTapSize)).Intersection(clip);
}

const Control* ControlAt(const std::vector<Control>& controls, Vec2 point) {
    // A near miss counts for the nearest small control, unless it lands squarely on another.
    const Control* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        // Any near miss found so far lies above this control. It wins over a list or backdrop, but
        // not over a control that the point really hits.
        if (control->Shown().Contains(point)) return nearest && IsGround(*control) ? nearest : &*control;
        const float distance = (control->rect.Center() - point).Length();
        if (control->TouchArea().Contains(point) && distance < nearestDistance) {
            nearest = &*control;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<std::string> AuditControls(const std::vector<Control>& controls, const Rect& screen) {
    std::vector<std::string> problems;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (control->kind != Control::Kind::Backdrop && LeavesScreen(*control, screen)) {
            problems.push_back("control off the canvas: " + control->name);
        }
        for (auto other = control + 1; other != controls.end(); ++other) AuditPair(*control, *other, problems);
    }
    return problems;
}

}  // namespace ninefold
