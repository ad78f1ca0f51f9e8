// The theme's painted pictures, as families of names:
//
//   room/                  the backdrop, at any size
//   card/<byte>            a playing card; 0 or any byte that is no card gives the back
//   wildcard/<rank>        the wild face of a rank; 0 gives one without a rank
//   chip/<0..8>/<label>    a chip in one of nine colours
//   ribbon/<colour>        a band that fades out at both ends, at any size
//   effect/glow, effect/halo, effect/rays    white light, to be tinted
//   effect/blast, effect/pointer             a compare's blast, a gold arrow pointing down
//   calendar/today         a calendar page that shows the day of the month, by the clock
#pragma once

#include "stage/Geometry.h"

namespace quorvel {

class Clock;
class Gallery;

inline constexpr Size cardSize{126, 168};
inline constexpr Size chipSize{64, 64};

void defineArtwork(Gallery& gallery, const Clock& clock);

} // namespace quorvel
