// The system's fonts, listed beside the start rather than in its way.
#pragma once

namespace quorvel {

// Lists the fonts on a worker thread, while the engine and the first scene are built: the first text would otherwise
// wait for the whole list on the main thread. To be called once the application exists.
void listFontsAside();

} // namespace quorvel
