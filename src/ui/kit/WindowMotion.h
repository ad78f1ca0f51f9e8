// Ways for a window to come and go. Each is ignored while the same motion still runs on the node.
#pragma once

#include "stage/Node.h"

namespace quorvel {

enum class WindowSide { Top = 1, Bottom, Left, Right };

// By one screen's height or width, in 0.3 s.
void moveOutWindow(const Node& window, WindowSide towards = WindowSide::Top, Callback done = {});
void moveInWindow(const Node& window, Point target, WindowSide from = WindowSide::Top, Callback done = {});
// These scale; the opacity stays.
void fadeOutWindow(const Node& window, Callback done = {});
void fadeInWindow(const Node& window, Callback done = {});

} // namespace quorvel
