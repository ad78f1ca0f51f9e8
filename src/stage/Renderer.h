// Which renderer draws the window: the GPU's, or Qt Quick's software renderer where OpenGL would only be emulated.
#pragma once

#include <QString>

namespace quorvel {

// Where OpenGL is a software rasteriser (no GPU: virtual machines, remote desktops, CI), it redraws the whole window
// for every frame of the smallest motion, while the software renderer redraws only what changed. To be called once
// the application exists and before the first window. QT_QUICK_BACKEND, when set, has the last word. Returns what
// was chosen, for the log.
QString chooseRenderer();

// Whether OpenGL's own name for its renderer is that of a software implementation.
bool isSoftwareRasteriser(const QString& openGlRenderer);

} // namespace quorvel
