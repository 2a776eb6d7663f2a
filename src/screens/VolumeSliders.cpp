/*
 * Draws the sound and music sliders and passes changes on to Settings. Each slider works on a
 * local copy of the volume, which is read afresh on every call.
 */
#include "screens/VolumeSliders.h"

#include "gui/Gui.h"
#include "state/Settings.h"

namespace ninefold {
namespace {

bool VolumeRow(Gui& gui, std::string_view name, Rect row, std::string_view icon, std::string_view label,
               float& volume) {
    gui.Sprite(row.CutLeft(60, theme::kGap), icon, {.tint = theme::kGold});
    gui.Text(row.CutLeft(160), label, {.size = 38});
    return gui.Slider(name, row, volume).changed;
}

}  // namespace

void DrawVolumeSliders(Gui& gui, const Rect& rect, Settings& settings) {
    const auto row = [&](int index) { return rect.Row(index, 2, theme::kGap); };
    if (float volume = settings.GlobalVolume();
        VolumeRow(gui, "settings.volume", row(0), "glyph/speaker", "Sound", volume)) {
        // The setter runs just in frames where the slider reports a change, so drawing alone
        // leaves the settings untouched.
        settings.GlobalVolumeChanged(volume);
    }
    if (float volume = settings.MusicVolume();
        VolumeRow(gui, "settings.music", row(1), "glyph/musical-notes", "Music", volume)) {
        settings.MusicVolumeChanged(volume);
    }
}

}  // namespace ninefold
