#pragma once

namespace ninefold {

class Game;
class Window;

// Runs until the window is closed.
void RunMainLoop(Game& game, Window& window);

}  // namespace ninefold
