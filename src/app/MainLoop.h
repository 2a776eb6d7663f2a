#pragma once

namespace ninefold {

class Game;
class Window;

// Runs until the window is closed, then lets the game save what it may.
void RunMainLoop(Game& game, Window& window);

}  // namespace ninefold
