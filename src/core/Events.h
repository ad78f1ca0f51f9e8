// The custom events of the client, each with what it carries.
#pragma once

#include "core/EventMgr.h"
#include "core/UserInfo.h"

namespace quorvel {

struct FriendRecord;
struct TalkLine;

// One message of the marquee.
struct MarqueeMessage {
    std::optional<int> indexStart; // Present for a loudspeaker text only.
    Uid uuid = 0;                  // The sender of a loudspeaker text.
    QString msg;
    QString nickname; // The sender's, followed by a colon.
};

namespace Events {

// Reports of the native side, passed on unread.
inline constexpr Event<Json> network{"com.quorvel.qp.game.network"};
inline constexpr Event<Json> battery{"com.quorvel.qp.game.battery"};
inline constexpr Event<Json> location{"com.quorvel.qp.game.location"};
inline constexpr Event<Json> wxcallback{"com.quorvel.qp.game.wxcallback"};
inline constexpr Event<QString> sdk_pay{"com.quorvel.qp.game.sdk_pay"};
inline constexpr Event<> wx_code{"com.quorvel.qp.game.wx_code"};
// The path of a picture picked for the feedback form.
inline constexpr Event<QString> feedback{"com.quorvel.qp.game.feedback"};

// Changes to the player's record.
inline constexpr Event<UserInfo> userinfo{"com.quorvel.qp.game.userinfo"};
inline constexpr Event<Vip> vipinfo{"com.quorvel.qp.game.vipinfo"};
inline constexpr Event<> sviphead{"com.quorvel.qp.game.sviphead"};
inline constexpr Event<bool> isPay{"com.quorvel.qp.game.isPay"};

// Whether a red point shows.
inline constexpr Event<bool> exchange{"com.quorvel.qp.game.exchange"};
inline constexpr Event<bool> feedbackRedPoint{"com.quorvel.qp.game.feedbackRedPoint"};

// A friend's chat line, with its writer; and a friend request, with who asks.
inline constexpr Event<TalkLine> FriendTips{"com.quorvel.qp.game.FriendTips"};
inline constexpr Event<FriendRecord> SQFriendTips{"com.quorvel.qp.game.SQFriendTips"};

inline constexpr Event<MarqueeMessage> paomadeng{"com.quorvel.qp.game.paomadeng"};
inline constexpr Event<> showCalendar{"com.quorvel.qp.game.showCalendar"};

} // namespace Events
} // namespace quorvel
