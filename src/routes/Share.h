// The prompt after a notable hand, and the cards that it offers to share.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"
#include "wire/Card.h"

#include <vector>

namespace quorvel {

struct ShareData {
    // 1 a winning streak, 2 a special hand, 3 both.
    int sharetype = 0;
    int xrowwintime = 0;
    qint64 xrowwin = 0;
    int cardtype = 0;
    std::vector<Card> cardlist;
    Chips winmoney = 0;
    Chips colormoney = 0;
    int beatnum = 0;
};

namespace routes {
inline constexpr Route<ShareData> GameShareLayer{"app.publicSrc.share.GameShareLayer"};
inline constexpr Route<ShareData> ShareWinLayer{"app.publicSrc.share.ShareWinLayer"};
inline constexpr Route<ShareData> ShareCardTypeLayer{"app.publicSrc.share.ShareCardTypeLayer"};
inline constexpr Route<ShareData> ShareWinAndCTLayer{"app.publicSrc.share.ShareWinAndCTLayer"};
} // namespace routes

} // namespace quorvel
