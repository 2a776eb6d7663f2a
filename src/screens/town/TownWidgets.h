#pragma once

#include <span>
#include <string>

#include "screens/Cards.h"
#include "town/Pager.h"
#include "town/Price.h"

namespace ninefold {

class MainGameController;
struct Companion;
struct Hat;

// The most that a panel may take without covering the materials on the shortest screen.
inline constexpr float kTallPanel = 1600;

// The emblem over the game's name.
void DrawTitle(Gui& gui, Rect area);

// Each cost with its picture; one that cannot be paid is red.
void DrawCosts(Gui& gui, const Rect& row, const PlayerData& progress, std::span<const Cost> costs);

// The buttons "NAME.prev" and "NAME.next" on either side of a label. Gives -1, 0 or 1.
int DrawPageButtons(Gui& gui, const std::string& name, Rect row, std::string_view label, bool canPrev, bool canNext);

template <class Entry>
void DrawPager(Gui& gui, const std::string& name, const Rect& row, Pager<Entry>& pages) {
    const int turn = DrawPageButtons(gui, name, row, pages.Label(), pages.CanPrev(), pages.CanNext());
    if (turn < 0) pages.Prev();
    if (turn > 0) pages.Next();
}

// A lit recess for a hero to stand in.
void DrawNiche(Gui& gui, const Rect& stage);

// Either may be null.
struct PartyLook {
    const Hat* hat = nullptr;
    const Companion* companion = nullptr;
};

PartyLook ChosenLook(const MainGameController& game);

// The hero off duty, with the companion at heel.
void DrawParty(Gui& gui, Vec2 feet, float scale, PartyLook look);

}  // namespace ninefold
