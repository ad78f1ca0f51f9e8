// The prompt after a notable hand, and the cards that it, the leaderboards and the own profile offer to share.
#pragma once

#include "base/Types.h"
#include "routes/Profile.h"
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

// The player's own place on the leaderboard, as the leaderboard shows it.
struct ShareRankData {
    Uid uid = 0;
    // The head picture's address.
    QString fid;
    QString name;
    // 501 for a place beyond 500, or none yet.
    int rank = 501;
    Chips money = 0;
    // The leaderboard's `topType`, 1 weekly profit or 2 wealth, and its scope: 2 all players, 1 the friends.
    int Ftype = 1;
    int FriendType = 2;
};

namespace routes {
inline constexpr Route<ShareData> GameShareLayer{"app.publicSrc.share.GameShareLayer"};
inline constexpr Route<ShareData> ShareWinLayer{"app.publicSrc.share.ShareWinLayer"};
inline constexpr Route<ShareData> ShareCardTypeLayer{"app.publicSrc.share.ShareCardTypeLayer"};
inline constexpr Route<ShareData> ShareWinAndCTLayer{"app.publicSrc.share.ShareWinAndCTLayer"};
inline constexpr Route<ShareRankData> ShareRankLayer{"app.publicSrc.share.ShareRankLayer"};
// The statistics of the own profile, as its reply gave them.
inline constexpr Route<Profile> ShareUserInfo{"app.publicSrc.share.ShareUserInfo"};
} // namespace routes

} // namespace quorvel
