/*
 * Draws the settings dialog, with volume sliders over a notch switch, and writes changes straight
 * to Settings.
 */
#include "screens/VolumeSliders.h"
#include "screens/town/TownPanels.h"
#include "state/Settings.h"

namespace ninefold {

void DrawSettingsPanel(Gui& gui, TownController& hub, Settings& settings) {
    const auto dialog = gui.Dialog("settings", {.title = "Settings", .width = 920, .height = 620});
    Rect body = dialog.body;
    const Rect notch = body.CutBottom(body.h / 3, theme::kGap);
    DrawVolumeSliders(gui, body, settings);
    // Toggle reports a tap, not the new value, so the stored one is negated here.
    if (gui.Toggle("settings.notch", notch, "Leave room for a notch", settings.Notch())) {
        settings.NotchToggleChanged(!settings.Notch());
    }
    if (dialog.closed) hub.ClosePanel();
}

}  // namespace ninefold
