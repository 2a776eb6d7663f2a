/*
 * Draws the town painting with its buildings, fireflies, logo and party. All places are in the
 * painting's units, and one shift at the start of DrawTownView fits them to the screen. DrawSite
 * makes a building tappable, draws its plate and returns the badge, on which the caller then puts
 * a level or a glyph. The table of building sites also answers for names and sprites elsewhere in
 * the town.
 */
#include <fmt/format.h>

#include "gui/Tween.h"
#include "screens/town/TownPanels.h"
#include "screens/town/TownWidgets.h"

namespace ninefold {
namespace {

// Places are in the painting's units. It stands on the bottom of the screen, and short screens lose some sky.
constexpr Vec2 kGate{545, 830};
constexpr Vec2 kPartyFeet{566, 1935};
constexpr Rect kLogo{190, 190, 700, 420};
// Shorter screens push the painting further up, and below this height the logo is left out.
constexpr float kLogoScreenHeight = 2300;

struct Site {
    TownPanels panel;
    std::string_view name;
    std::string_view sprite;
    Vec2 base;
};

constexpr Site kTownHall{TownPanels::TownHall, "Town Hall", "town/town_hall", {255, 1100}};
constexpr Site kMonument{TownPanels::Monument, "Monument", "town/monument", {820, 1950}};
// Indexed by Buildings, so the sites must keep that enum's order.
constexpr EnumArray<Buildings, Site> kBuildingSites{{{
    {TownPanels::Blacksmith, "Blacksmith", "town/blacksmith", {262, 1528}},
    {TownPanels::HuntersTent, "Hunters Tent", "town/hunters_tent", {250, 1950}},
    {TownPanels::MagesGuild, "Mages Guild", "town/mages_guild", {830, 1102}},
    {TownPanels::Mystic, "Mystic", "town/mystic", {835, 1528}},
}}};

// Gives the place of the badge on its name plate.
Rect DrawSite(Gui& gui, TownController& hub, const Site& site, std::string_view counter = {}) {
    // The area runs from 320 above the base to 90 below it. The Town Hall's ends at 1190 and the
    // Blacksmith's starts at 1208, so neighbours in a column do not overlap.
    const Touch touch =
        gui.Area(fmt::format("town.{}", NameOf(site.panel)), {site.base.x - 210, site.base.y - 320, 420, 410},
                 {.enabled = hub.CanOpen(site.panel)});
    // Drawn at the painting's origin, so changing base moves the touch area and the plate but not
    // the picture.
    gui.SpriteAt({}, site.sprite, 1, {.flash = kWhite.Faded(touch.held ? 0.2f : 0)});

    Rect plate = Rect::Around(site.base + Vec2{0, 44}, 436, 76);
    gui.Panel(plate, touch.held ? PanelStyle::Selected : PanelStyle::Panel);
    plate = plate.Inset(12, 10);
    const Rect badge = plate.CutLeft(plate.h, 6);
    gui.Circle(badge.Center(), badge.h / 2, theme::kSelected, theme::kGold);
    // Without a counter, a strip as wide as the badge is still cut off, which keeps the name near
    // the middle of the plate.
    gui.Text(plate.CutRight(counter.empty() ? badge.w : 92), counter,
             {.size = theme::kSmallText, .color = theme::kQuiet, .align = Align::Right});
    gui.Text(plate, site.name, {.size = 36, .font = Font::Title, .align = Align::Center});
    if (touch) hub.Open(site.panel);
    return badge;
}

void DrawLevel(Gui& gui, const Rect& badge, int level) {
    gui.Text(badge, fmt::to_string(level),
             {.size = 32, .color = theme::kGold, .font = Font::Bold, .align = Align::Center});
}

void DrawMonument(Gui& gui, TownController& hub) {
    // Chooses the look alone; whether a tap works is up to CanOpen in DrawSite.
    const bool open = hub.isSignedIn();
    const Rect badge = DrawSite(gui, hub, kMonument, open ? "" : "Sign in");
    gui.Sprite(badge.Inset(11), open ? "glyph/trophy" : "glyph/padlock", {.tint = open ? theme::kGold : theme::kQuiet});
}

void DrawFireflies(Gui& gui) {
    constexpr int kCount = 18;
    for (int i = 0; i < kCount; ++i) {
        const auto seed = static_cast<float>(i);
        const float time = gui.Time() + seed * 7;
        // Places follow from the index and the time, so nothing is stored. Multiples of 397
        // wrapped at the canvas width scatter the lights sideways, while the height goes from 1080
        // for the first to 2066 for the last.
        const Vec2 home{std::fmod(seed * 397, kCanvasWidth), 1080 + seed * 58};
        const Vec2 drift{60 * tween::Wave(time, 11 + seed), 36 * tween::Wave(time, 7 + seed / 3)};
        gui.Light(Rect::Around(home + drift, 30, 30), Color{0xe6f58a}.Faded(0.5f + 0.45f * tween::Wave(time, 3)));
    }
}

}  // namespace

std::string_view BuildingName(Buildings kind) {
    return kBuildingSites[kind].name;
}

std::string_view BuildingSprite(Buildings kind) {
    return kBuildingSites[kind].sprite;
}

void DrawTownView(Gui& gui, TownScene& town) {
    // The shift lasts as long as this object, so it must live to the end of the function. A screen
    // 300 shorter than kMaxCanvasHeight moves everything up by 300.
    const auto painting = gui.Moved({0, gui.Screen().h - kMaxCanvasHeight});
    gui.SpriteAt({}, "town/town");
    gui.Light(Rect::Around(kGate, 300, 300), Color{0x4fe0c0}.Faded(0.3f + 0.12f * tween::Wave(gui.Time(), 4)));
    DrawFireflies(gui);
    if (gui.Screen().h >= kLogoScreenHeight) DrawTitle(gui, kLogo);

    // DrawSite runs first as an argument, so the number lands on top of the badge.
    DrawLevel(gui, DrawSite(gui, town.hub, kTownHall), town.game.TownHallLevel);
    for (const UnlockBuilding& building : town.buildings) {
        DrawLevel(gui, DrawSite(gui, town.hub, kBuildingSites[building.Kind()], building.CounterText()),
                  building.Level());
    }
    DrawMonument(gui, town.hub);

    DrawParty(gui, kPartyFeet, 0.62f, ChosenLook(town.game));
}

}  // namespace ninefold
