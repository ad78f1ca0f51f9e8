// The references that the benchmark's times are measured beside: the least a screen of each kind can take, opened in
// the same client as the screens that they are held against.
#pragma once

#include "driver/Player.h"

namespace quorvel::bench {

// The path of the empty dialog, which a walk over every bound dialog leaves out.
inline constexpr const char* emptyDialogPath = "bench.EmptyDialog";

// Opens an empty dialog over what is on show by its path, as the dialogs of the game are opened, and clears it again:
// the milliseconds from the asking to the dialog built.
double emptyDialogMillis(Player& player);
// Opens a dialog of a list of a thousand rows that show nothing, and draws the window, as a list's first rows are
// drawn; then clears it. The milliseconds from the asking to the window drawn.
double emptyListMillis(Player& player);
// Puts an empty scene in place of the running one: the milliseconds from the asking to the scene changed.
double emptySceneMillis(Player& player);

} // namespace quorvel::bench
