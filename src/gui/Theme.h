/*
 * Colours and sizes shared by the interface, fixed at compile time; several are the defaults of
 * the style structs, so changing one also changes each style that leaves that field alone.
 */
#pragma once

#include "platform/Color.h"

namespace ninefold::theme {

inline constexpr Color kInk{0x0b0811};
inline constexpr Color kWell{0x120e19};
inline constexpr Color kPanel{0x17121f};
inline constexpr Color kRaised{0x2b2338};
inline constexpr Color kSelected{0x3d2f52};
inline constexpr Color kRim{0x3f3550};
inline constexpr Color kBrass{0x6b5636};
inline constexpr Color kGold{0xffd35a};
inline constexpr Color kText{0xf1e6cf};
inline constexpr Color kQuiet{0xb3a8c0};
// Also what a BarStyle takes when no colour is given.
inline constexpr Color kHealth{0xc8383f};
inline constexpr Color kMana{0x3f7fd8};
inline constexpr Color kExperience{0xd9a53a};
inline constexpr Color kGain{0x7fd66b};
// Light enough to be read on a panel.
inline constexpr Color kLossText{0xff7a70};
inline constexpr Color kManaText{0x9ccbff};

inline constexpr float kSmallText = 28;  // the smallest allowed
// The size of a TextStyle that sets none.
inline constexpr float kBodyText = 34;
inline constexpr float kHeadingText = 44;
inline constexpr float kTitleText = 58;

inline constexpr float kTapSize = 100;
inline constexpr float kButtonHeight = 120;
inline constexpr float kMargin = 28;
inline constexpr float kGap = 16;
inline constexpr float kRadius = 20;

}  // namespace ninefold::theme
