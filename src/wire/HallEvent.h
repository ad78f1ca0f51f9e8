// The `event` of a hall broadcast.
#pragma once

namespace quorvel {

enum class HallEvent {
    Invitation = 2,
    BalanceChanged = 3,
    NewMail = 4,
    Marquee = 5,
    FriendChat = 7,
    FriendRequest = 8,
    VipExpired = 9,
    FeedbackAnswered = 10,
    Purchased = 11,
    BigWin = 12,
    BigHand = 13,
};

} // namespace quorvel
