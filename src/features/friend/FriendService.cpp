/*
 * Sends a screen's friend requests through one m_request and hands the decoded replies to the
 * caller's callbacks. The list calls share askList, which picks the reply type by the kind of
 * list. Adding a friend runs in steps: confirmFee, sendAddFriend, then showStatus and the caller's
 * onStatus once the reply is in. Deleting a friend sends a second request, for the chat lines,
 * after the first has succeeded.
 */
#include "features/friend/FriendService.h"

#include "routes/Read.h"
#include "routes/Tips.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

FriendService::FriendService(Services& services, Dialog& dialog)
    : m_services(services), m_owner(dialog), m_request(services, dialog)
{}

FriendService::FriendService(Services& services, Owner owner)
    : m_services(services), m_owner(owner), m_request(services, owner)
{}

// Puts the player's own uid first; callers append their parameters after it.
Query FriendService::withOwnUid(const QString& path) const
{
    return Query::toPath(path).add("uid", m_services.userInfo.uid);
}

// The kind cannot be deduced from the arguments, so each caller names it. It selects how the reply
// is decoded, while onList takes the same FriendList for every kind.
template <FriendListKind kind>
bool FriendService::askList(Command cmd, const Query& query, On<FriendList> onList, Read terms)
{
    return m_request.read<FriendListReply<kind>>(
        cmd, query, [onList](const FriendList& list) { onList(list); }, std::move(terms));
}

bool FriendService::friendList(const QString& nick, On<FriendList> onList, Read terms)
{
    Query query = withOwnUid("get_friend.app");
    // An empty nick adds no parameter at all, rather than an empty one.
    if (!nick.isEmpty())
        query.add("nick", nick);
    return askList<FriendListKind::Friends>(CMD::CLIENT_FRIEND_LIST, query, std::move(onList), std::move(terms));
}

bool FriendService::recentPlayers(const QString& nick, On<FriendList> onList, Read terms)
{
    Query query = withOwnUid("get_recent_play_list.app");
    if (!nick.isEmpty())
        query.add("nick", nick);
    return askList<FriendListKind::RecentPlayers>(CMD::CLIENT_GETSTRANGER, query, std::move(onList), std::move(terms));
}

bool FriendService::strangers(int page, On<FriendList> onList, Read terms)
{
    // The page number goes out, not an offset: page 2 sends idx 2 and count 6.
    const Query query = withOwnUid("get_stranger.app").add("idx", page).add("count", pageSize);
    return askList<FriendListKind::Strangers>(CMD::CLIENT_GETSTRANGER_MS, query, std::move(onList), std::move(terms));
}

bool FriendService::searchById(Uid suid, On<std::optional<FriendRecord>> onFound, Read terms)
{
    // A reply without a player still calls onFound, with an empty optional, so the caller must
    // test it before use.
    return m_request.read<FoundPlayer>(
        CMD::CLIENT_GET_STRANGER_BY_ID, withOwnUid("search_stranger.app").add("suid", suid),
        [onFound](const FoundPlayer& found) { onFound(found.player); }, std::move(terms));
}

void FriendService::clearRequests()
{
    m_request.read<Outcome>(
        CMD::CLIENT_CLEAN_APPLICATION_LIST, withOwnUid("add_friend_rsp.app"), [](const Outcome&) {}, quiet());
}

void FriendService::addFriend(Uid fid, Command cmd, On<AddFriendStatus> onStatus, Callback onSent, Node hold)
{
    // The request costs a fee: its control is held from the confirmation to the reply, and a second request on the
    // same command is refused while one waits.
    confirmFee([this, fid, cmd, onStatus, onSent, hold] {
        // A false result means the request was not sent, and then onSent does not run. The
        // captures are copies because this may run long after addFriend has returned, when the
        // player taps OK.
        if (sendAddFriend(fid, cmd, onStatus, hold) && onSent)
            onSent();
    });
}

void FriendService::confirmFee(Callback onConfirmed)
{
    const Chips fee = m_services.userInfo.friendAddCost;
    // Without a fee onConfirmed runs before this call returns; with one it runs later, or not at
    // all if the player does not confirm. Callers must not rely on either order.
    if (fee <= 0)
        return onConfirmed();
    // The OK callback goes through m_owner's guard because the tips dialog is a separate one, and
    // the callback may reach back into this service.
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("friends_add_cost", m_services.formats.getStringGold(double(fee))),
         .btnList = TipsData::twoButtons(),
         .cbOk = m_owner.guard([onConfirmed](auto) { onConfirmed(); })});
}

bool FriendService::sendAddFriend(Uid fid, Command cmd, On<AddFriendStatus> onStatus, Node hold)
{
    // Its time-out frees the control again when the server never answers.
    return m_request.change<FriendStatusReply>(cmd, withOwnUid("add_friend_req.app").add("fid", fid),
                                               [this, onStatus](const FriendStatusReply& reply) {
                                                   // A status number that maps to no known status ends
                                                   // here, with neither a toast nor onStatus.
                                                   const auto status = addFriendStatusOf(reply.status);
                                                   if (!status)
                                                       return;
                                                   // Runs before onStatus, so on success balanceStale
                                                   // has already been notified when the screen reacts.
                                                   showStatus(*status);
                                                   if (onStatus)
                                                       onStatus(*status);
                                               },
                                               {.hold = hold});
}

void FriendService::showStatus(AddFriendStatus status)
{
    const auto toast = [this](const char* key) { m_services.ui.showToast(m_services.texts(key)); };
    switch (status) {
    case AddFriendStatus::Success:
        toast("Friend_tip_10");
        // The fee has been taken.
        m_services.lobby.balanceStale.notify();
        return;
    case AddFriendStatus::AlreadyFriends:
        return toast("Friend_tip_7");
    case AddFriendStatus::OwnListFull:
        return toast("Friend_tip_8");
    case AddFriendStatus::OtherListFull:
        return toast("Friend_tip_9");
    case AddFriendStatus::NoChips:
        return toast("friends_coin_no_enough");
    // These two show nothing, yet sendAddFriend still passes them to onStatus. With no default
    // case, a compiler can warn when a new status is not handled here.
    case AddFriendStatus::NotFriend:
    case AddFriendStatus::None:
        return;
    }
}

bool FriendService::deleteFriend(Uid fid, Node hold, On<bool> onDeleted)
{
    // The friend's key comes first.
    const Query query = Query::toPath("del_friend.app").add("fid", fid).add("uid", m_services.userInfo.uid);
    return m_request.change<FriendStatusReply>(CMD::CLIENT_FRIEND_DEL, query,
                                               [this, fid, onDeleted](const FriendStatusReply& reply) {
                                                   // Any status but 0 leaves the chat lines alone, and
                                                   // onDeleted hears false.
                                                   const bool deleted = reply.status == 0;
                                                   if (deleted)
                                                       deleteChatLines(fid);
                                                   if (onDeleted)
                                                       onDeleted(deleted);
                                               },
                                               {.hold = hold});
}

void FriendService::deleteChatLines(Uid fid)
{
    // The handler is empty and the result unused, so onDeleted reports on the friend alone, not on
    // the chat lines.
    m_request.read<Done>(
        CMD::CLIENT_SENDPHP_DEL_FRIEND, Query("mail.delFriendMsg").add("touid", fid), [](const Done&) {}, quiet());
}

void FriendService::follow(const FriendRecord& record)
{
    PrivateConfig_pb::JoinFirend join;
    join.set_tid(record.tid);
    join.set_fid(record.uid);
    // The answer is the table entry's, an unknown table's toast included.
    m_request.tell(CMD::FRIEND_ENTER_ROOM, join, {.whenDown = WhenDown::Toast});
}

QString FriendService::lastSeen(const QString& login) const
{
    // The text is a unit and a count joined by an underscore. "h_3" gives the number 3 followed by
    // the hours_ago text. "h", "h_x", "y_2" and "h_3_1" all give an empty string: wrong number of
    // parts, no number, or an unknown unit.
    const QStringList parts = login.split(u'_');
    if (parts.size() != 2)
        return {};
    bool isNumber = false;
    const qint64 count = parts[1].toLongLong(&isNumber);
    if (!isNumber)
        return {};
    // The values are keys into the texts, not words to show, so a new unit needs a text of its
    // own.
    static const std::map<QString, const char*> units{{"h", "hours_ago"}, {"d", "days_ago"}, {"m", "months_ago"}};
    const auto unit = units.find(parts[0]);
    if (unit == units.end())
        return {};
    // The ending is passed as the text's argument: in English "h_3" passes "s" and "h_1" an empty
    // one. Other languages get the empty one for every count.
    const bool plural = count > 1 && m_services.config.language == Language::English;
    return QString::number(count) + m_services.texts(unit->second, plural ? "s" : "");
}

} // namespace quorvel
