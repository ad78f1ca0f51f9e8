// Sign-in, the calendar, tasks, the newcomer tasks, activities and invitations.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"
#include "wire/Packet.h"

#include <vector>

namespace quorvel {

struct RefreshData {
    // Runs when the dialog closes.
    Callback refreshCb;
};

// What the shared reward popup shows: one to three items, each a picture with a caption under it.
struct RewardShown {
    // The caption, composed by the caller: as a rule an amount and a currency word.
    QString name;
    // A server picture, fetched from its full address `dUrl`; without one, the shipped picture `imgPath`.
    QString img;
    QString dUrl;
    QString imgPath;
};

struct RewardPopupData {
    std::vector<RewardShown> list;
    // Runs when the player closes the popup, before it goes.
    Callback refreshCb;
};

struct InviteActiveData {
    // Runs when the dialog closes.
    Callback onRefresh;
};

namespace routes {
inline constexpr Route<RewardPopupData> CalSignRewardView{"app.publicSrc.calendarSign.CalSignRewardView"};
inline constexpr Route<RefreshData> RewardLayer{"app.publicSrc.reward.RewardLayer"};
inline constexpr Route<RefreshData> CalendarSignView{"app.publicSrc.calendarSign.CalendarSignView"};
inline constexpr Route<> SignView{"app.publicSrc.sign.SignView"};
// Reads the reply to "novice.getList" itself.
inline constexpr Route<Packet> NoviceLayer{"app.publicSrc.novice.NoviceLayer"};
// Takes the list of "act.getlist".
inline constexpr Route<Json> ActiveLayer{"app.publicSrc.Active.ActiveLayer"};
inline constexpr Route<InviteActiveData> InviteActiveView{"app.publicSrc.inviteActive.InviteActiveView"};
// Takes the `data` of the reply to "invitescore.getNewReward".
inline constexpr Route<Json> InviteActiveRewardView{"app.publicSrc.inviteActive.InviteActiveRewardView"};
} // namespace routes

} // namespace quorvel
