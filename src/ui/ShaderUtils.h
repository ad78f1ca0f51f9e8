// Effects on a picture: blur, rounded corners and stencils. They are applied when it is rasterised, so they stay sharp
// at any screen size and have nothing to restore when the app returns to the foreground.
#pragma once

#include "stage/Widgets.h"
#include "ui/ImageEffects.h"

namespace quorvel {

// The picture becomes blurred and opaque.
void setSpriteBlur(const Picture& sprite, const Callback& done = {});

// Radii of 0 take the effect off again. The size, in which radii and gap are measured, defaults to the picture's own.
void setSpriteBorderRadius(const Picture& sprite, CornerRadii radii, std::optional<Size> size = {}, double gap = 3);

// The content, scaled to the stencil's height and centred on it, shown only where the stencil covers it.
Art clippedArt(const Art& content, const Art& stencil);

// A text at the top centre of a box, its strokes thickened by `spread` points on every side.
Art spreadText(const QString& text, const QFont& font, Size box, const QColor& color, double spread);

} // namespace quorvel
