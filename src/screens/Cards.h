#pragma once

#include "gui/Gui.h"
#include "model/ResourceTypes.h"

// Small pieces that the panels of both scenes are made of.
namespace ninefold {

inline constexpr float kNotchHeight = 42;
inline constexpr float kLoneButtonWidth = 440;

inline constexpr TextStyle kCaption{.size = 30, .color = theme::kQuiet, .align = Align::Center};
inline constexpr TextStyle kCentredHeading{
    .size = theme::kHeadingText, .color = theme::kGold, .font = Font::Title, .align = Align::Center};

// A raised tile that is tapped as a whole; the caller fills it.
Touch DrawCard(Gui& gui, std::string_view name, const Rect& rect, bool golden = false);
// `count` stars from the left, of which `earned` are lit.
void DrawStars(Gui& gui, Rect row, int earned, int count);

// An amount after its picture. One that cannot be paid is red and has a "!".
void DrawPriceTag(Gui& gui, const Rect& rect, ResourceTypes resource, int amount, bool payable, float textSize);
// In thousands or millions from `plainBelow` on, with no more characters than a plain number has.
std::string ShortNumber(int number, int plainBelow);

}  // namespace ninefold
