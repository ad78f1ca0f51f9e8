// The lobby's decisions, as plain values in and out, apart from the widgets that show them.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "core/UserInfo.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Read.h"
#include "routes/Shop.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel::lobby {

// How a lobby visit starts its offers: with the first-purchase or daily offer, or with the calendar check.
enum class DayStart { Offer, Calendar };
// `first` is the login reply's, which the first visit of the login uses up.
DayStart dayStart(int first, bool registered);

// What the friends button's red point stands for: unread chats and waiting friend requests.
struct FriendNews {
    std::vector<Uid> talks;
    std::vector<FriendRecord> requests;
    bool shown = false;

    // The reply to "mail.getChartFlist": the unread chats, or nothing for a failure.
    void chatList(const std::optional<std::vector<Uid>>& unread);
    // The reply to the request list. It can only show the point.
    void requestList(const struct FriendRequestList& list);
    // A line or a request that no open friends dialog took.
    void talk(Uid uid);
    void request(const FriendRecord& request);
    // Handed to the friends dialog: the lists empty, the point stays.
    std::pair<std::vector<Uid>, std::vector<FriendRecord>> take();
};

// The reply to "mail.getChartFlist": the friends with unread chat lines, or a refusal.
struct UnreadChats {
    static constexpr size_t most = 1000;

    bool refused = false;
    std::vector<Uid> uids;

    // Ids that are none are left out, and no more than `most` are kept. Nothing for a reply that is not an object.
    static std::optional<UnreadChats> decodeReply(const Json& reply);
};

// The reply to the friend requests that wait for the player.
struct FriendRequestList {
    static constexpr size_t most = 1000;

    // `status` 1: none wait.
    bool none = false;
    // The reply counts some.
    bool counted = false;
    // The requests from a player, up to `most`: one that names nobody is none.
    std::vector<FriendRecord> requests;

    static std::optional<FriendRequestList> decodeReply(const Json& reply);
};

// The reply to "novice.getList": a player past the newcomer days, or the list; any other refusal shows it empty.
struct NoviceReply {
    static constexpr int notNoviceCode = 1001;

    bool notNovice = false;
    NoviceList list;

    bool operator==(const NoviceReply&) const = default;
    // Nothing for a reply that is not an object, or a list that does not read.
    static std::optional<NoviceReply> decodeReply(const Json& reply);
};

// `data.count` of "act.getCnt": how many activities have news.
struct ActivityCount {
    qint64 count = 0;

    static std::optional<ActivityCount> decode(const Json& data);
};

// `data.new` of "user.getFeedBack": whether customer service has answered since.
struct FeedbackNews {
    bool news = false;

    static std::optional<FeedbackNews> decode(const Json& data);
};

// `data.haveAward` of a calendar's check: whether its award waits.
struct CalendarCheck {
    bool haveAward = false;

    static std::optional<CalendarCheck> decode(const Json& data);
};

// The relief's line, `data.goldLower` of "user.cfg": 0 for a refusal.
struct ReliefLine {
    Chips goldLower = 0;

    static std::optional<ReliefLine> decodeReply(const Json& reply);
};

// The first-purchase or daily offer, or nothing when the reply offers none.
struct OfferReply {
    std::optional<Offer> offer;

    static std::optional<OfferReply> decodeReply(const Json& reply);
};

// The reward of an invitation's bind, when the reply's own `code` says it is there; none for another code.
struct BindReward {
    InviteReward reward;

    static std::optional<BindReward> decode(const Json& data);
};

// The activities, those that read, in the server's order.
struct ActivityList {
    std::vector<Activity> activities;

    static std::optional<ActivityList> decode(const Json& data);
};

// The red points inside the More panel, and so the More button's own.
struct MoreNews {
    bool feedback = false;
    bool inviteActive = false;
    bool setting = false;

    bool any() const { return feedback || inviteActive || setting; }
};

// The full list writes the first three as letters of its number font.
QString placeText(const QString& rankId);

// The points of a gift: those of its last item of points, if it has one.
std::optional<qint64> giftPoints(const RegAward& gift);

// The variant that a quick start enters: card exchange for an even draw out of 0 to 100, wild card for an odd one.
int variantOfDraw(int draw);

// The shared whole-number reading of a value that may come as a number or as text.
bool isSwitchOn(const Json& value);

} // namespace quorvel::lobby
