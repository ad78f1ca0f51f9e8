/*
 * Decodes the server's replies about the invitations and holds the arithmetic and text rules that
 * need no dialog. Missing numbers become 0, and list entries of the wrong shape are skipped, so
 * one bad entry does not lose the rest. The decoders that return an optional refuse a reply only
 * where its data is not an object.
 */
#include "features/invite/InviteRules.h"
#include "routes/Read.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace quorvel {
namespace {

constexpr int codeHidden1 = 201;
constexpr int codeHidden2 = 203;
constexpr int codePlay = 205;
constexpr qsizetype idLength = 8;

} // namespace

InviteExplain::Button InviteExplain::button() const
{
    if (code == codeHidden1 || code == codeHidden2)
        return Button::None;
    // Any code not listed, including the 0 that stands in for a missing one, offers the binding.
    return code == codePlay ? Button::Play : Button::Bind;
}

InviteExplain InviteExplain::decode(const Json& data)
{
    InviteExplain explain{
        .code = data["code"].intOr(0),
        .fromid = keyOf(data["fromid"]),
        .newgamecount = data["newgamecount"].integerOr(0),
        .rewardnewgame = data["rewardnewgame"].integerOr(0),
        .gamescore = data["gamescore"].integerOr(0),
        .rewardgame = data["rewardgame"].integerOr(0),
        .payscore = data["payscore"].integerOr(0),
        .rewardpay = data["rewardpay"].integerOr(0),
        .nodenum = std::max<qint64>(data["nodenum"].integerOr(0), 0),
        .score_icon = textOf(data["score_icon"], bound::address),
    };
    // Keys in number order, so that "10" comes after "9".
    std::map<qint64, InviteNode> nodes;
    for (const auto& [key, value] : data["node"].members()) {
        bool isNumber = false;
        const qint64 position = key.toLongLong(&isNumber);
        // A key that is not a whole number has no place in the order, so its entry is dropped.
        if (!isNumber || !value.isObject())
            continue;
        // The status is held within 0 to 2: a 5 becomes 2 and a negative one 0.
        nodes[position] = {.count = value["count"].integerOr(0),
                           .reward = value["reward"].integerOr(0),
                           .status = std::clamp(value["status"].intOr(0), 0, 2)};
    }
    for (const auto& [position, node] : nodes)
        explain.node.push_back(node);
    return explain;
}

// Each milestone takes an equal share of the bar, filled in proportion between its count and the
// one before. For counts 5, 10 and 20 with 7 friends, i is 1 and within is 2/5, which gives 100 *
// 1.4 / 3, about 46.7.
double invitePercent(qint64 nodenum, const std::vector<InviteNode>& nodes)
{
    const int n = int(nodes.size());
    if (n == 0 || nodenum <= 0)
        return 0;
    // Beyond the last count the bar is full. This also keeps the loop below from running past the
    // end, as the last milestone stops it at the latest.
    if (nodenum > nodes.back().count)
        return 100;
    int i = 0;
    while (i < n && nodenum > nodes[i].count)
        ++i;
    // A milestone that asks for no more than the one before it counts as reached.
    const qint64 from = i == 0 ? 0 : nodes[i - 1].count;
    const qint64 span = nodes[i].count - from;
    const double within = span > 0 ? double(nodenum - from) / double(span) : 1;
    return std::clamp(100 * (i + within) / n, 0.0, 100.0);
}

// Takes the id out of a longer text: "ID 12345678 join" gives "12345678". Eight digits are looked
// for first, so in "1234567 87654321" the later, longer run wins. With neither run, the first
// eight characters are kept as typed.
QString cutInviterId(const QString& typed)
{
    static const QRegularExpression eight("\\d{8}");
    static const QRegularExpression seven("\\d{7}");
    QString id = typed;
    if (const auto match = eight.match(typed); match.hasMatch())
        id = typed.mid(match.capturedStart());
    else if (const auto shorter = seven.match(typed); shorter.hasMatch())
        id = typed.mid(shorter.capturedStart());
    return id.left(idLength);
}

std::optional<InviteLog> InviteLog::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    InviteLog log{.score = data["score"].integerOr(0)};
    for (const Json& entry : data["list"].items()) {
        // The limit counts the entries kept; those skipped for not being objects do not use it up.
        if (log.list.size() == most)
            break;
        if (entry.isObject())
            log.list.push_back({.remark = textOf(entry["remark"], bound::title),
                                .ctime = entry["ctime"].integerOr(0),
                                .score = textOf(entry["score"], bound::figure)});
    }
    return log;
}

// Works on the whole reply rather than its data, so the top-level code plays no part in whether it
// decodes.
std::optional<InviteExplainReply> InviteExplainReply::decodeReply(const Json& reply)
{
    if (!reply["data"].isObject())
        return std::nullopt;
    return InviteExplainReply{InviteExplain::decode(reply["data"])};
}

// A value comes back in every case, so the icon cannot turn a paid claim into a failed one.
std::optional<MilestonePaid> MilestonePaid::decode(const Json& data)
{
    return MilestonePaid{textOf(data["score_icon"], iconLimit)};
}

} // namespace quorvel
