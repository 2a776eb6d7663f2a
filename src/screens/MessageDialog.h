#pragma once

namespace ninefold {

class Gui;
class PlayerMessages;

// Tells the player of trouble with the save files, over whichever scene is showing.
void DrawMessageDialog(Gui& gui, PlayerMessages& messages);

}  // namespace ninefold
