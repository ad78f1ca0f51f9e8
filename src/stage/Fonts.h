// The system's fonts, listed beside the start rather than in its way.
#pragma once

namespace quorvel {

// Lists the fonts on a worker thread, while the engine and the first scene are built: the first text would otherwise
// wait for the whole list on the main thread. To be called once the application exists.
// The font library reads the environment on that thread, and a variable that the process adds meanwhile can move the
// environment out from under it: what the process chooses there is chosen first, and nothing is added after.
void listFontsAside();

} // namespace quorvel
