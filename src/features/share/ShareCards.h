// The five share cards: a winning streak, a special hand, both at once, a leaderboard place and the own statistics.
#pragma once

#include "features/share/ShareCard.h"
#include "routes/Share.h"

namespace quorvel {

class ShareWinLayer final : public ShareCard {
public:
    explicit ShareWinLayer(Services& services) : ShareCard(services, "ShareWinLayer") {}

    void onShow(const ShareData& data);
};

// Shares its layout with the statistics card, whose panel it hides.
class ShareCardTypeLayer final : public ShareCard {
public:
    explicit ShareCardTypeLayer(Services& services) : ShareCard(services, "ShareRoleInfoLayer") {}

    void onShow(const ShareData& data);
};

class ShareWinAndCTLayer final : public ShareCard {
public:
    static constexpr double cardScale = 0.7;

    explicit ShareWinAndCTLayer(Services& services) : ShareCard(services, "ShareTypeLayer") {}

    void onShow(const ShareData& data);
};

// A medal picture for the first three places, and the place written out below them.
class ShareRankLayer final : public ShareCard {
public:
    explicit ShareRankLayer(Services& services) : ShareCard(services, "ShareTopLayer") {}

    void onShow(const ShareRankData& data);

private:
    // Its file goes with it.
    void closeCard() override;
};

class ShareUserInfo final : public ShareCard {
public:
    explicit ShareUserInfo(Services& services) : ShareCard(services, "ShareRoleInfoLayer") {}

    void onShow(const Profile& profile);
};

} // namespace quorvel
