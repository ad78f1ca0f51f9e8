// The lobby's decisions, as plain values in and out, apart from the widgets that show them.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Friends.h"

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
    std::vector<Json> requests;
    bool shown = false;

    // The reply to "mail.getChartFlist": the unread chats, or nothing for a failure.
    void chatList(const std::optional<std::vector<Uid>>& unread);
    // The reply to the request list. It can only show the point.
    void requestList(const Json& reply);
    // A line or a request that no open friends dialog took.
    void talk(Uid uid);
    void request(const Json& request);
    // Handed to the friends dialog: the lists empty, the point stays.
    std::pair<std::vector<Uid>, std::vector<Json>> take();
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
std::optional<qint64> giftPoints(const Json& gift);

// The variant that a quick start enters: card exchange for an even draw out of 0 to 100, wild card for an odd one.
int variantOfDraw(int draw);

// The shared whole-number reading of a value that may come as a number or as text.
bool isSwitchOn(const Json& value);

} // namespace quorvel::lobby
