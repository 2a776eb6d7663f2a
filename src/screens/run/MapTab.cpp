/*
 * Draws the map of the current level with a header for its name and the ways onward. A camera
 * built anew for the drawing turns cells into screen rectangles, and passages, rooms and the tap
 * hint all take their places from it. Cells count y upward and the screen downward, so y is
 * negated wherever one becomes the other. Taps go to the run's rooms and to the controller of the
 * levels; the glide of the view is kept by the Gui under fixed names.
 */
#include "screens/run/MapTab.h"

#include <fmt/format.h>

#include "gui/Gui.h"
#include "gui/Tween.h"
#include "run/RunScene.h"
#include "screens/run/Popups.h"

namespace ninefold {
namespace {

constexpr float kHeaderHeight = 100;
constexpr float kGroundPadding = 14;
constexpr float kTightestPitch = 102;
constexpr float kWidestPitch = 168;
constexpr float kTileShare = 0.84f;  // the rest of a cell shows the passages
constexpr float kFrameWidth = 3;
constexpr float kRailRoom = 16;  // for the scroll bar beside a map that scrolls

struct RoomLook {
    std::string_view glyph;
    Color color;
};

// The frame says what to expect: danger, treasure or a service. The glyph says which.
constexpr Color kBossColor(0xe0343c);
constexpr Color kEliteColor(0xe8742c);
constexpr Color kChestColor(0xe0c034);
constexpr Color kShopColor(0x48a0e0);
constexpr Color kPrimalColor(0x70e8a0);

// Replaces the look of a room's type once it is cleared, and lends its colour to passages between
// cleared rooms.
constexpr RoomLook kCleared{"glyph/check-mark", Color(0x5c5470)};

constexpr RoomLook LookOf(RoomTypes type) {
    switch (type) {
        case RoomTypes::Boss: return {"glyph/crowned-skull", kBossColor};
        case RoomTypes::Elite: return {"glyph/daemon-skull", kEliteColor};
        case RoomTypes::Sacrificial: return {"glyph/sacrificial-dagger", kEliteColor};
        case RoomTypes::Chest: return {"glyph/locked-chest", kChestColor};
        case RoomTypes::Gift: return {"glyph/present", kChestColor};
        case RoomTypes::Shrine: return {"glyph/greek-temple", kShopColor};
        case RoomTypes::Shop: return {"glyph/shop", kShopColor};
        case RoomTypes::Forge: return {"glyph/anvil", kShopColor};
        case RoomTypes::Roulette: return {"glyph/cartwheel", kShopColor};
        case RoomTypes::Exchange: return {"glyph/trade", kShopColor};
        case RoomTypes::Talisman: return {"glyph/gem-pendant", kShopColor};
        case RoomTypes::Primal: return {"glyph/star-prominences", kPrimalColor};
        // Types without a case of their own are shown as a fight.
        default: return {"glyph/crossed-swords", Color(0x9a9aa8)};
    }
}

// The cells that the revealed rooms span, with y pointing down as on the screen.
Rect RevealedSpan(const LevelMap& map) {
    // Starts inside out, with low at the far end and high at the near one, so that the first
    // revealed room replaces both.
    Cell low{kMapRadius, kMapRadius};
    Cell high{-kMapRadius, -kMapRadius};
    for (const Room& room : map.Rooms()) {
        if (!room.Visible) continue;
        low = {std::min(low.x, room.Position.x), std::min(low.y, room.Position.y)};
        high = {std::max(high.x, room.Position.x), std::max(high.y, room.Position.y)};
    }
    // Half a cell is added around the centres. Rooms at (0, 0) and (2, 1) give x -0.5, y -1.5,
    // width 3 and height 2. With no room revealed the differences are negative, and the limit of 0
    // still yields a span of one cell, so the camera does not divide by zero.
    return {static_cast<float>(low.x) - 0.5f, static_cast<float>(-high.y) - 0.5f,
            static_cast<float>(std::max(high.x - low.x, 0) + 1), static_cast<float>(std::max(high.y - low.y, 0) + 1)};
}

// Keeps the revealed rooms in the middle and as large as they fit, gliding as more appear. When they do not fit in
// `area`, they are laid out on a taller one, of which `area` shows a part, and leave room for the scroll bar.
class MapCamera {
public:
    MapCamera(Gui& gui, Rect area, const LevelMap& map) {
        const Rect span = RevealedSpan(map);
        // Height alone decides this, as the map scrolls up and down. The area is narrowed before
        // the pitch is worked out, so the rooms stay clear of the bar.
        scrolls_ = area.h / span.h < kTightestPitch;
        if (scrolls_) area.w -= kRailRoom;
        const float fitting = std::min(area.w / span.w, area.h / span.h);
        // Rounded down to a multiple of 6, so a fit of 152.5 becomes 150. Both limits are such
        // multiples and pass through unchanged.
        pitch_ = std::floor(std::clamp(fitting, kTightestPitch, kWidestPitch) / 6) * 6;
        // Ten rows at the tightest pitch need 1020, which is laid out in full even if the area is
        // only 600 high. A map that fits keeps the height of the area.
        laid_ = area.TopPart(std::max(area.h, span.h * pitch_));
        middle_ = laid_.Center();
        // The middle of the span is eased, not set, so a newly revealed room makes the map glide.
        // The pitch changes at once.
        focus_ = {gui.Ease("map.x", span.Center().x), gui.Ease("map.y", span.Center().y)};
    }

    // Where the rooms are laid out.
    const Rect& Laid() const { return laid_; }
    bool Scrolls() const { return scrolls_; }

    Rect CellRect(Cell cell) const {
        const Vec2 place{static_cast<float>(cell.x), static_cast<float>(-cell.y)};
        return Rect::Around(middle_ + (place - focus_) * pitch_, pitch_, pitch_);
    }
    // At a pitch of 150 a tile is 126 wide, which leaves 24 between neighbours for the passage.
    Rect TileRect(Cell cell) const { return CellRect(cell).Centered(pitch_ * kTileShare, pitch_ * kTileShare); }

private:
    bool scrolls_ = false;
    Rect laid_;
    Vec2 middle_;
    Vec2 focus_;
    float pitch_ = 0;
};

void DrawPassages(Gui& gui, const MapCamera& camera, const LevelMap& map) {
    for (const Room& room : map.Rooms()) {
        // Looking right and up is enough: the passage to the left or below is drawn from the
        // neighbour's side, so none is drawn twice.
        for (const Directions direction : {Directions::Right, Directions::Up}) {
            const Room* next = map.At(room.Position.Moved(direction));
            // Both ends must be revealed, so a passage does not give away a hidden room.
            if (!room.Visible || !next || !next->Visible) continue;
            const Vec2 from = camera.CellRect(room.Position).Center();
            const Vec2 to = camera.CellRect(next->Position).Center();
            // The wider dark line lies under the coloured one and leaves an edge of 5 on either
            // side.
            gui.Line(from, to, theme::kInk, 24);
            gui.Line(from, to, room.Cleared && next->Cleared ? kCleared.color : theme::kBrass.Lighter(0.3f), 14);
        }
    }
}

void DrawRoom(Gui& gui, const MapCamera& camera, const Room& room, RunScene& run) {
    const Cell cell = room.Position;
    const bool open = run.rooms.CanEnter(cell);
    // The whole cell takes the tap, not just the tile, and the cell's coordinates make the name
    // unique.
    const Touch touch = gui.Area(fmt::format("room.{}.{}", cell.x, cell.y), camera.CellRect(cell), {.enabled = open});
    const RoomLook look = room.Cleared ? kCleared : LookOf(room.Type);
    const Rect tile = camera.TileRect(cell).Moved({0, touch.held ? 4.0f : 0.0f});

    // Drawn before the tile, so the glow shows around it. The negative inset makes it twice as
    // wide as the tile.
    if (open) gui.Light(tile.Inset(-tile.w / 2), look.color.Faded(0.3f + 0.1f * tween::Wave(gui.Time(), 2.6f)));
    gui.Tile(tile, look.glyph,
             {.color = look.color,
              .edge = look.color,
              .flat = room.Cleared,
              .dimmed = run.combat.InCombat && !room.Cleared});
    // Compared by address, so the room passed in must be the map's own and not a copy.
    if (&room == run.map.CurrentRoom()) {
        gui.Box(tile.Inset(-5), {.radius = theme::kRadius + 3, .edge = theme::kGold, .edgeWidth = 6});
        const Rect badge = Rect::Around(tile.Corner() + Vec2{6, 6}, 46, 46);
        gui.Circle(badge.Center(), badge.w / 2, theme::kGold, theme::kInk);
        gui.Sprite(badge.Inset(7), "glyph/visored-helm", {.tint = theme::kInk});
    }
    if (touch) run.rooms.RoomClicked(cell);
}

// A map with a sacrificial room is named for it whether or not it has a boss, since that is tested
// first. Levels count from 0, so level 0 reads as stage 1.
std::string Whereabouts(const RunScene& run) {
    if (run.map.Map().GetNumberOfRooms(RoomTypes::Sacrificial) > 0) return "Sacrificial path";
    // The fifth level's map may hold as many elite rooms as the secret level's, but never lacks its boss.
    if (run.map.Map().GetNumberOfRooms(RoomTypes::Boss) == 0) return "Secret level";
    return fmt::format("Stage {} of {}", run.statistics.CurrentLevel + 1, kLastLevel + 1);
}

void DrawHeader(Gui& gui, Rect row, RunScene& run) {
    GameController& road = run.road;
    // A call cuts its button off the right end of the row. The conditions below are tested before
    // the call, so a button that is not shown takes no room, and the texts get what remains.
    const auto button = [&](std::string_view name, std::string_view label, std::string_view icon, ButtonStyle style) {
        return gui.Button(name, row.CutRight(324, theme::kGap), label,
                          {.enabled = road.CanLeaveLevel(), .style = style, .icon = icon, .textSize = 38});
    };
    if (road.Bosskilled() && button("map.next", "Next level", "glyph/3d-stairs", ButtonStyle::Gold))
        road.NewLevelButtonClicked();
    if (road.ShowsSecretLevelButton() && button("map.secret", "Secret level", "glyph/dungeon-gate", ButtonStyle::Blue))
        road.SecretLevelBtnClicked();
    gui.Text(row.CutTop(60), run.levels.CurrentLevel().Name, {.size = 48, .color = theme::kGold, .font = Font::Title});
    gui.Text(row, Whereabouts(run), {.size = 30, .color = theme::kQuiet});
}

}  // namespace

void DrawMapTab(Gui& gui, Rect page, RunScene& run) {
    DrawHeader(gui, page.CutTop(kHeaderHeight, theme::kGap), run);
    // Read after the header, so that it reflects whatever the header's buttons have just changed.
    const LevelMap& map = run.map.Map();
    const MapCamera camera(gui, page.Inset(kGroundPadding), map);
    const Rect window = page.Inset(kFrameWidth);
    float offset = 0;
    {
        const auto clip = gui.Clipped(window);
        gui.Sprite(page.Centered(1080, 1080), "ui/map_ground");
        const Room* here = run.map.CurrentRoom();
        // How far the current room lies below the middle of the window. Starting the scroll there
        // brings that room to the middle; without a current room it starts at 0.
        const float hereY = here ? camera.CellRect(here->Position).Center().y - window.Center().y : 0;
        // Adds back the difference between the two insets. On a page 600 high the camera lays out
        // 572, and 22 more make 594, exactly the window, so a map that fits has nothing to scroll.
        const float laidHeight = camera.Laid().h + 2 * (kGroundPadding - kFrameWidth);
        const Rect list = window.LeftPart(window.w - (camera.Scrolls() ? kRailRoom : 0));
        const ScrollView view = gui.Scroll("map.rooms", list, laidHeight, {.startAt = hereY});
        offset = view.offset;
        // Passages come first, so the tiles cover their ends.
        DrawPassages(gui, camera, map);
        for (const Room& room : map.Rooms()) {
            if (room.Visible) DrawRoom(gui, camera, room, run);
        }
    }
    // Drawn once the clipping has ended, so the frame lies whole over the edge of the ground. The
    // first corner is repeated to close the line.
    gui.Stroke(
        {page.Corner(), {page.Right(), page.y}, {page.Right(), page.Bottom()}, {page.x, page.Bottom()}, page.Corner()},
        theme::kBrass, 5);

    const auto first =
        std::ranges::find_if(map.Rooms(), [&](const Room& room) { return run.rooms.CanEnter(room.Position); });
    // The hint is drawn outside the scroll view, so it is not clipped, but it has to subtract the
    // scroll offset itself to point at the room.
    if (run.ui.ShowsTapHint() && first != map.Rooms().end())
        DrawHint(gui, camera.TileRect(first->Position).Moved({0, -offset}), "Tap a room to enter it");
}

}  // namespace ninefold
