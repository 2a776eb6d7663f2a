/*
 * Shows the current player message in a dialog until OK is pressed, and draws nothing while there
 * is none.
 */
#include "screens/MessageDialog.h"

#include "gui/Gui.h"
#include "state/PlayerMessages.h"

namespace ninefold {

void DrawMessageDialog(Gui& gui, PlayerMessages& messages) {
    const std::string* message = messages.Current();
    if (!message) return;
    // Not closable, so the OK button is what dismisses the message here.
    const auto dialog = gui.Dialog("message", {.title = "Save file",
                                               .width = 900,
                                               .height = 640,
                                               .closable = false,
                                               .guarded = true,
                                               .edge = theme::kHealth});
    Rect body = dialog.body;
    const Rect button = body.CutBottom(theme::kButtonHeight, theme::kGap).Inset(200, 0);
    gui.Sprite(body.CutLeft(150, theme::kMargin).Square(), "glyph/hazard-sign", {.tint = theme::kLossText});
    gui.Text(body, *message, {.size = 38});
    // Dismiss comes after the last use of `message`, which points to a string that this function
    // does not own.
    if (gui.Button("message.ok", button, "OK")) messages.Dismiss();
}

}  // namespace ninefold
