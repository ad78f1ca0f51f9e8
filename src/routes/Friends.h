// The friends, the friend chat, the mailbox and the leaderboards.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"

#include <vector>

namespace quorvel {

struct FriendData {
    // The friends whose chat has unread lines.
    std::vector<Uid> talks;
    // The friend requests that wait, as the server sent them.
    std::vector<Json> requests;
};

// What the lobby hands a friend's new chat line to, when one of these is open.
class FriendTalkCalls {
public:
    virtual ~FriendTalkCalls() = default;

    // The friend of the chat.
    virtual Uid uid() const = 0;
    virtual void initOtherItem(const Json& line) = 0;
};

class FriendListCalls {
public:
    virtual ~FriendListCalls() = default;

    virtual void onSocketTips(const Json& line) = 0;
};

namespace routes {
inline constexpr Route<FriendData> FriendView{"app.publicSrc.friend.FriendView"};
inline constexpr Route<> FriendTalkView{"app.publicSrc.friend.FriendTalkView"};
inline constexpr Route<> EmailView{"app.publicSrc.email.EmailView"};
inline constexpr Route<> RankView{"app.publicSrc.rank.RankView"};
} // namespace routes

} // namespace quorvel
