/*
 * Draws the dialog of the current shrine, with its lit altar, its description and the button to
 * pray, which sets off a burst of particles. The caller owns the particles and must pass the same
 * set every frame, as a burst begun in one frame is moved and drawn in the ones after it.
 */
#include "gui/Gui.h"
#include "gui/Particles.h"
#include "gui/Tween.h"
#include "run/Shrines.h"
#include "screens/run/RoomPanels.h"

namespace ninefold {
namespace {

constexpr Color kHalo{0x58b8e8};
constexpr ParticleStyle kPrayer{.color = theme::kGold,
                                .otherColor = Color(0xff9a3c),
                                .size = 20,
                                .life = 1.7f,
                                .speed = 620,
                                .gravity = -260,
                                .drag = 1.6f,
                                .sway = 30};

}  // namespace

void DrawShrinePanel(Gui& gui, Shrines& shrines, Particles& prayer) {
    const Shrine& shrine = shrines.CurrentShrine();
    const auto dialog = gui.Dialog("shrine", {.title = shrine.Name, .width = 920, .height = 1020});
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(190, 0);
    const Rect altar = body.CutTop(440).Square();

    const Color light = shrines.HasPrayed() ? theme::kGold : kHalo;
    gui.Light(altar.Inset(-70), light.Faded(0.5f + 0.12f * tween::Wave(gui.Time(), 3)));
    gui.Circle(altar.Center(), 190, theme::kInk.Faded(0.55f), light, 5);
    gui.Sprite(altar.Inset(92), shrine.Icon, {.tint = light.Lighter(0.65f)});
    gui.Text(body.Inset(theme::kMargin, 0), shrine.Description, {.size = 38, .align = Align::Center});

    // Drops what an earlier shrine left behind. It stands before the button so that a burst
    // started below is not cleared in the same frame.
    if (!shrines.HasPrayed()) prayer.Clear();
    if (gui.Button("shrine.pray", button, shrines.HasPrayed() ? "Answered" : "Pray",
                   {.enabled = shrines.CanPray(), .style = ButtonStyle::Gold, .icon = "glyph/prayer"})) {
        shrines.PrayAtShrine();
        prayer.Burst(kPrayer, altar.Inset(70), 70);
    }
    prayer.Update(gui.DeltaTime());
    prayer.Draw(gui);
    // Without further frames the particles would stop in mid-air.
    if (!prayer.Empty()) gui.KeepAwake();
    // Closing comes last because `shrine` refers to the current shrine and is read above.
    if (dialog.closed) shrines.CloseShrinePanel();
}

}  // namespace ninefold
