/*
 * Composes a frame of the town from back to front: the view, the corner and main buttons, the open
 * panel, and the materials bar on top. Buttons do not draw panels; they ask TownController to open
 * one. The current panel is looked up after the buttons have run, so a panel opened by a tap can
 * show in the same frame. Loading replaces the whole picture, the bar included.
 */
#include "screens/town/TownScreen.h"

#include <fmt/format.h>

#include "screens/Cards.h"
#include "screens/ResourceIcon.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"
#include "state/Progress.h"

namespace ninefold {
namespace {

constexpr float kBarHeight = 100;

// Shared by the bar and the corner buttons, so that both move down together when room is left for
// a notch.
Rect MaterialsBar(const Gui& gui, const PlayerData& progress) {
    return gui.Screen().TopPart(kBarHeight + (progress.Notch ? kNotchHeight : 0));
}

void DrawMaterials(Gui& gui, const PlayerData& progress) {
    using enum ResourceTypes;
    const Rect bar = MaterialsBar(gui, progress);
    gui.Box(bar, {.fill = theme::kRaised, .fillEnd = theme::kPanel});
    gui.Fill(bar.BottomPart(3), theme::kBrass);
    // Taken from the bottom, so a notch adds empty space above the counters and leaves their size
    // alone: 100 less 16 on both sides is 68 high.
    const Rect row = bar.BottomPart(kBarHeight).Inset(theme::kMargin, 16);
    for (int column = 0; const ResourceTypes material : {Wood, Stone, Gems, Gold}) {
        // CounterOf gives a pointer to a member of PlayerData, and .* reads that counter. The 4
        // must match the number of materials in the list.
        gui.IconText(row.Column(column++, 4, theme::kGap), ResourceIcon(material),
                     fmt::to_string(progress.*CounterOf(material)),
                     {.size = 42, .font = Font::Bold, .align = Align::Center});
    }
}

void DrawCornerButtons(Gui& gui, TownScene& town, const TownServices& services) {
    Rect row = Rect{0, MaterialsBar(gui, town.game).Bottom() + theme::kGap, kCanvasWidth, 108}.Inset(theme::kMargin, 0);
    const auto button = [&](std::string_view name, const Rect& rect, std::string_view icon, bool enabled) {
        return gui.Button(name, rect, "", {.enabled = enabled, .style = ButtonStyle::Quiet, .icon = icon});
    };
    // Cut from the right before the sign-in button, which therefore lies to its left. It also
    // stands before the silent guard, so this button still clicks.
    if (button("town.settings", row.CutRight(row.h, theme::kGap), "glyph/cog", true))
        town.hub.Open(TownPanels::Settings);
    // The pages outside the game and the sign-in make no click.
    const auto silent = gui.Silenced();
    if (button("town.chat", row.CutLeft(row.h, theme::kGap), "glyph/conversation", services.chat.CanOpen())) {
        services.chat.Open();
    }
    if (button("town.donate", row.CutLeft(row.h), "glyph/hearts", services.donation.CanOpen()))
        services.donation.Open();
    // Without online services there is nothing to sign in to, and the place stays empty.
    if (town.online) DrawSignInButton(gui, row.CutRight(270), town.online->gameServices);
}

void DrawMainButtons(Gui& gui, TownController& hub, std::string_view version) {
    struct Shortcut {
        TownPanels panel;
        std::string_view label;
        std::string_view icon;
    };
    // Shown from left to right. The row below is divided into 3 columns, so a fourth shortcut
    // needs that number changed too.
    static constexpr std::array<Shortcut, 3> kShortcuts{{
        {TownPanels::Cosmetics, "Companions", "glyph/fox-head"},
        {TownPanels::Bracelet, "Bracelet", "glyph/prayer-beads"},
        {TownPanels::Collection, "Talismans", "glyph/gem-pendant"},
    }};

    // Filled from the bottom up: the version, the shortcuts, then Play. Each cut takes its strip
    // off area, so changing their order moves them on the screen.
    Rect area = gui.Screen().Inset(theme::kMargin, 0);
    gui.Text(area.CutBottom(44), version,
             {.size = theme::kSmallText, .color = theme::kQuiet, .align = Align::Right, .outline = true});
    const Rect row = area.CutBottom(108, 22);
    for (int column = 0; const Shortcut& shortcut : kShortcuts) {
        if (gui.Button(
                fmt::format("town.{}", NameOf(shortcut.panel)), row.Column(column++, 3, theme::kGap), shortcut.label,
                {.style = ButtonStyle::Quiet, .icon = shortcut.icon, .iconTint = theme::kGold, .textSize = 36})) {
            hub.Open(shortcut.panel);
        }
    }
    if (gui.Button("town.play", area.CutBottom(140).Inset(220, 0), "Play",
                   {.style = ButtonStyle::Red, .icon = "glyph/crossed-swords", .textSize = 68})) {
        hub.Open(TownPanels::NewGame);
    }
}

void DrawOpenPanel(Gui& gui, TownScene& town, const TownServices& services) {
    // There is no default, so a compiler that warns about unhandled enum values can point out a
    // new panel that is not drawn yet.
    switch (town.hub.CurrentPanel()) {
        case TownPanels::Blacksmith: return DrawBuildingPanel(gui, town, Buildings::Blacksmith);
        case TownPanels::HuntersTent: return DrawBuildingPanel(gui, town, Buildings::HuntersTent);
        case TownPanels::MagesGuild: return DrawBuildingPanel(gui, town, Buildings::MagesGuild);
        case TownPanels::Mystic: return DrawBuildingPanel(gui, town, Buildings::Mystic);
        case TownPanels::TownHall: return DrawHallPanel(gui, town);
        // The monument is dereferenced unchecked, so this panel may be open only while
        // town.monument is set.
        case TownPanels::Monument: return DrawMonumentPanel(gui, town.hub, *town.monument, services.previewFigure);
        case TownPanels::Cosmetics: return DrawCosmeticsPanel(gui, town);
        case TownPanels::Collection: return DrawCollectionPanel(gui, town);
        case TownPanels::Bracelet: return DrawTownBraceletPanel(gui, town.hub);
        case TownPanels::Settings: return DrawSettingsPanel(gui, town.hub, services.settings);
        case TownPanels::NewGame: return DrawNewGamePanel(gui, town.hub);
        case TownPanels::GameMode: return DrawGameModePanel(gui, town.hub);
        case TownPanels::WeaponSelect: return DrawWeaponPanel(gui, town.hub);
        // Loading has a screen of its own and None has no panel, so neither draws anything here.
        case TownPanels::Loading:
        case TownPanels::None: return;
    }
}

}  // namespace

void DrawTownScreen(Gui& gui, TownScene& town, const TownServices& services) {
    // Returns before the buttons are drawn, so none of them can take a tap during loading.
    if (town.hub.CurrentPanel() == TownPanels::Loading) return DrawLoadingScreen(gui, town.hub);
    DrawTownView(gui, town);
    DrawCornerButtons(gui, town, services);
    DrawMainButtons(gui, town.hub, services.version);
    DrawOpenPanel(gui, town, services);
    DrawMaterials(gui, town.game);  // last, so that no panel dims what its prices are paid from
}

}  // namespace ninefold
