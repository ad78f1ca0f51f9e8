// The friend service as screens use it: its requests, the add-friend flow with its fee, deletes, and following a
// friend into a table. Every request goes through the screen's own request owner and ends with it.
#pragma once

#include "routes/Friends.h"
#include "services/Waiting.h"

namespace quorvel {

class FriendService {
public:
    // Players of the recommended list in one page.
    static constexpr int pageSize = 6;

    template <class Reply>
    using On = std::function<void(const Reply&)>;

    // A dialog's service ends with each opening; any other with its owner.
    FriendService(Services& services, Dialog& dialog);
    FriendService(Services& services, Owner owner);

    // A search text, when given, is sent as the player typed it.
    bool friendList(const QString& nick, On<FriendList> onList, Read terms = quiet());
    bool recentPlayers(const QString& nick, On<FriendList> onList, Read terms = quiet());
    // Pages count from 0.
    bool strangers(int page, On<FriendList> onList, Read terms = quiet());
    // Nothing when no player has that id.
    bool searchById(Uid suid, On<std::optional<FriendRecord>> onFound, Read terms = quiet());
    // Empties the player's list of friend requests that wait; the reply is not read.
    void clearRequests();

    // Asks to confirm the fee first, when there is one, then sends the request on `cmd` (the friends dialog and the
    // profiles each have their own), holding `hold` until its end. The player sees the status; `onStatus` is for the
    // screen's own reaction. While a request waits, another sends nothing. `onSent` runs when the request goes out.
    void addFriend(Uid fid, Command cmd, On<AddFriendStatus> onStatus = {}, Callback onSent = {}, Node hold = {});
    // The fee's confirmation alone, for a request that goes another way (through a table): at once without a fee.
    void confirmFee(Callback onConfirmed);
    // What the player is told of the status of a friend request.
    void showStatus(AddFriendStatus status);
    // Holds `hold` until its end. On success also sends the follow-up that drops the chat lines with the former friend.
    // While one waits, another is not sent.
    bool deleteFriend(Uid fid, Node hold, On<bool> onDeleted = {});
    void deleteChatLines(Uid fid);

    // Sends the follow into the friend's table; the answer takes the table-entry path.
    void follow(const FriendRecord& record);

    // How long ago an offline player was last seen: "3 hours ago"; empty for a text that says nothing.
    QString lastSeen(const QString& login) const;

    Waiting& request() { return m_request; }

private:
    // The friend service's replies may come at any time, and a lost one shows nothing.
    static Read quiet() { return {.timeOut = {}}; }
    bool sendAddFriend(Uid fid, Command cmd, On<AddFriendStatus> onStatus, Node hold);
    Query withOwnUid(const QString& path) const;
    template <FriendListKind kind>
    bool askList(Command cmd, const Query& query, On<FriendList> onList, Read terms);

    Services& m_services;
    Owner m_owner;
    Waiting m_request;
};

} // namespace quorvel
