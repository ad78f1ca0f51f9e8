// The black shades, of 255, that lie over a screen while it waits.
#pragma once

namespace quorvel::shades {

// Where the whole screen must be seen to wait: a way into a table, a store purchase, the sign-in.
inline constexpr int dimmed = 120;
// A store purchase from the goods lists of the shop and the SVIP offers.
inline constexpr int goodsList = 121;

} // namespace quorvel::shades
