/*
 * Holds the pieces that several town panels share: the title, prices, page buttons, the niche and
 * the party. They keep no state; page buttons return the turn for the caller to apply, and the
 * party is drawn from a look that ChosenLook reads from the saved choices.
 */
#include "screens/town/TownWidgets.h"

#include "screens/Cards.h"
#include "screens/HeroFigure.h"
#include "screens/ResourceIcon.h"
#include "state/MainGameController.h"

namespace ninefold {

void DrawTitle(Gui& gui, Rect area) {
    gui.Text(area.CutBottom(140), "Ninefold",
             {.size = 116, .color = theme::kGold, .font = Font::Title, .align = Align::Center, .outline = true});
    gui.Sprite(area, "ui/logo");
}

// The row is split evenly among the costs, and an empty span draws nothing. Each cost is checked
// alone, so two in the same resource are not added up.
void DrawCosts(Gui& gui, const Rect& row, const PlayerData& progress, std::span<const Cost> costs) {
    const int count = static_cast<int>(costs.size());
    for (int i = 0; i < count; ++i) {
        const Cost cost = costs[i];
        gui.IconText(row.Column(i, count), ResourceIcon(cost.resource), std::to_string(cost.amount),
                     {.size = row.h * 0.66f,
                      .color = CheckIfEnoughResources(progress, cost) ? theme::kText : theme::kLossText,
                      .font = Font::Bold,
                      .align = Align::Center});
    }
}

int DrawPageButtons(Gui& gui, const std::string& name, Rect row, std::string_view label, bool canPrev, bool canNext) {
    // Of the 620 units, the arrows take 190 each and leave 240 for the label.
    row = row.Centered(620, row.h);
    const auto button = [&](const char* suffix, const Rect& rect, std::string_view arrow, bool enabled) {
        return gui.Button(name + suffix, rect, "", {.enabled = enabled, .style = ButtonStyle::Quiet, .icon = arrow});
    };
    const bool prev = button(".prev", row.CutLeft(190), "glyph/previous-button", canPrev);
    const bool next = button(".next", row.CutRight(190), "glyph/next-button", canNext);
    gui.Text(row, label, {.size = 40, .font = Font::Bold, .align = Align::Center});
    // Both buttons are drawn before this, so neither can hide the other; if both report a tap,
    // they cancel out to 0.
    return static_cast<int>(next) - static_cast<int>(prev);
}

void DrawNiche(Gui& gui, const Rect& stage) {
    gui.Box(stage, {.fill = theme::kSelected,
                    .fillEnd = theme::kWell,
                    .radius = theme::kRadius,
                    .edge = theme::kRim,
                    .radial = true});
}

PartyLook ChosenLook(const MainGameController& game) {
    return {game.SelectedHat(), game.SelectedCompanion()};
}

void DrawParty(Gui& gui, Vec2 feet, float scale, PartyLook look) {
    const auto shadow = [&](Vec2 at, float width) {
        gui.Light(Rect::Around(at, width * scale, 50 * scale), Color{0x000000}, false);
    };
    // Shadows come before their figures, which would otherwise be darkened by them.
    shadow(feet, 220);
    HeroFigure().Draw(gui, feet, {Equipment{}, look.hat}, scale);  // unarmed, it has nothing to remember
    if (!look.companion) return;
    // The offset grows with the figure: at scale 0.62 the companion stands 77.5 to the left and
    // about 8.7 lower.
    const Vec2 heel = feet + Vec2{-125, 14} * scale;
    shadow(heel, 150);
    DrawCompanion(gui, heel, look.companion, scale);
}

}  // namespace ninefold
