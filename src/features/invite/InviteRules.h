// The records and rules of the invitations: the activity's reply, the milestones' bar, the rule lines, the inviter id
// as the player types it, and the record of points earned.
#pragma once

#include "base/Json.h"
#include "base/Types.h"

#include <optional>
#include <vector>

namespace quorvel {

struct InviteNode {
    // Invited newcomers needed, and the points paid.
    qint64 count = 0;
    qint64 reward = 0;
    enum Status { OutOfReach = 0, Claimable = 1, Claimed = 2 };
    int status = OutOfReach;

    bool operator==(const InviteNode&) const = default;
};

// The `data` of the reply to "invitescore.getExplain".
struct InviteExplain {
    // 201 or 203: no button; 205: the play button; any other: the bind button.
    int code = 0;
    QString fromid;
    qint64 newgamecount = 0;
    qint64 rewardnewgame = 0;
    qint64 gamescore = 0;
    qint64 rewardgame = 0;
    qint64 payscore = 0;
    qint64 rewardpay = 0;
    // Ordered by their keys "1" to "n", however they came.
    std::vector<InviteNode> node;
    qint64 nodenum = 0;
    QString score_icon;

    enum class Button { None, Bind, Play };
    Button button() const;
    // Anything that is not an object reads as an empty activity with the bind button.
    static InviteExplain decode(const Json& data);
};

// The whole reply to "invitescore.getExplain": read whatever its top-level code, since the binding state travels in
// the code of its `data`. Nothing for a reply whose data is no object.
struct InviteExplainReply {
    InviteExplain explain;

    static std::optional<InviteExplainReply> decodeReply(const Json& reply);
};

// What a claimed milestone names besides its points: the picture of the points.
struct MilestonePaid {
    static constexpr qsizetype iconLimit = 1000;

    QString score_icon;

    bool operator==(const MilestonePaid&) const = default;
    static std::optional<MilestonePaid> decode(const Json& data);
};

// Percent of the milestones' bar, 0 to 100.
double invitePercent(qint64 nodenum, const std::vector<InviteNode>& nodes);

// An inviter id as typed: from the first run of 8 digits, or else of 7, then its first 8 characters.
QString cutInviterId(const QString& typed);

struct InviteLogEntry {
    QString remark;
    qint64 ctime = 0;
    QString score;

    bool operator==(const InviteLogEntry&) const = default;
};

// The `data` of the reply to "invitescore.getLog".
struct InviteLog {
    // The entries that a list shows; those after are left out.
    static constexpr size_t most = 1000;

    qint64 score = 0;
    std::vector<InviteLogEntry> list;

    static std::optional<InviteLog> decode(const Json& data);
};

} // namespace quorvel
