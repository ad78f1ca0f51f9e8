// The activities with the top-up, the profit rebate of the week and the invitations.
#include "server/Request.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "server/engagement/Engagement.h"

namespace quorvel::server {
namespace {

// The code that goes with a refusal when there is nothing to collect.
constexpr int refused = 1;
constexpr int topUpActivity = 4;
constexpr int webActivity = 7;
// Points beyond this a day take the player's consent ("&ignore=1"), and are then cut to it.
constexpr qint64 dailyPointsLimit = 2'000;

// One step of the month's top-up. The unikey is what a claim sends as "tid" and what the player's
// record keeps under "received", so renaming one in mid-month makes a tier that was already
// claimed collectable again.
struct TopUpTier {
    QString unikey;
    qint64 val;
    Chips chips;
    qint64 points;
};
const std::vector<TopUpTier> topUpTiers{{"t1", 100, 20'000, 50},
                                        {"t2", 500, 120'000, 300},
                                        {"t3", 2'000, 600'000, 1'500},
                                        {"t4", 10'000, 4'000'000, 5'000}};

// One step of the week's profit. Claimed stages are remembered by unikey; 0 must stay unused,
// since a claim without a readable key is looked up as 0 and has to find nothing.
struct Stage {
    int unikey;
    Chips condition;
    qint64 award;
};
const std::vector<Stage> rebateStages{{1, 10'000, 50}, {2, 100'000, 300}, {3, 500'000, 1'200}, {4, 2'000'000, 4'000}};

// Pictures the server draws: under the image base for the top-up, in the reward folder for the invitations.
const QString chipsPicture = "reward/mail_chips.png";
const QString pointsPicture = "reward/mail_points.png";
const QString chipsIcon = "mail_chips.png";
const QString pointsIcon = "mail_points.png";

// The invitations' settings.
constexpr int newGameCount = 10;
// Both shown to the client and paid by "invitescore.getNewReward", once the invited player has
// played newGameCount hands since binding.
constexpr Chips rewardNewGame = 20'000;
constexpr Chips gameScore = 100'000;
constexpr qint64 rewardGame = 10;
constexpr qint64 payScore = 100;
constexpr qint64 rewardPay = 50;
// A number of invited friends and the points for reaching it. Players' records hold the position
// in the list, counted from 1, so a node inserted in the middle would shift what has been claimed;
// new ones belong at the end.
struct Node {
    int count;
    qint64 reward;
};
const std::vector<Node> inviteNodes{{1, 100}, {3, 300}, {5, 600}, {10, 1'500}};

// Answers to an attempt to bind to an inviter, sent as the packet's code; `bound` is the success.
// invitation() borrows some of them for its own code field.
enum BindCode {
    ownId = 201,
    emptyId = 202,
    noSuchId = 203,
    notFreshman = 204,
    playMode = 205,
    boundAlready = 206,
    bound = 207,
};

} // namespace

// The activity runs by the calendar month: a new month begins with nothing topped up and nothing claimed.
QJsonObject Engagement::topUpState(Player& player)
{
    QJsonObject record = state(player, "topUp");
    const QString period = today().toString("yyyy-MM");
    // The reset happens on the first look in a new month, with no timer. Replacing the whole
    // record drops "received" together with the total, so the tiers open again. Callers should
    // come through here and not through state(), or they would see last month's figures.
    if (record["period"].toString() != period) {
        record = {{"period", period}, {"total", 0}};
        keep(player, "topUp", record);
    }
    return record;
}

void Engagement::addTopUp(Player& player, qint64 amount)
{
    QJsonObject record = topUpState(player);
    // Goes through topUpState first, so the first top-up of a month is added to 0 and not to the
    // old total. A negative amount counts as 0: the total never falls within a month.
    record["total"] = record["total"].toInteger() + std::max<qint64>(amount, 0);
    keep(player, "topUp", record);
}

// Builds the whole description of the activity for the client. "act.getCnt" reads the same object
// back to count the collectable tiers, so the names "condition", "received", "val" and "paynum"
// are tied to that handler as well.
QJsonObject Engagement::chargeActivity(Player& player)
{
    const QJsonObject record = topUpState(player);
    const qint64 paid = record["total"].toInteger();
    const QJsonArray received = record["received"].toArray();
    QJsonArray tiers;
    for (const TopUpTier& tier : topUpTiers) {
        tiers.append(QJsonObject{
            {"unikey", tier.unikey},
            {"val", tier.val},
            {"received", received.contains(tier.unikey) ? 1 : 0},
            {"award",
             QJsonArray{
                 QJsonObject{{"num", tier.chips}, {"img", chipsPicture}, {"name", unitWord(player, true)}},
                 QJsonObject{{"num", tier.points}, {"img", pointsPicture}, {"name", unitWord(player, false)}}}}});
    }
    // The first of the month: on the 17th, 16 days back. The end is the last day of the same
    // month, 30 days further on in a month of 31.
    const QDate start = today().addDays(1 - today().day());
    return {{"stime", start.toString("dd/MM/yyyy")},
            {"etime", start.addDays(start.daysInMonth() - 1).toString("dd/MM/yyyy")},
            {"tips",
             say(player, "Top up within the month: every tier pays once.", "เติมเงินภายในเดือนนี้ ทุกขั้นรับรางวัลได้ครั้งเดียว")},
            {"paynum", paid},
            {"rules", say(player,
                          "Top up within the period to reach each tier.%Each tier's awards are paid once, "
                          "when it is claimed.",
                          "เติมเงินภายในช่วงกิจกรรมเพื่อให้ถึงแต่ละขั้น%รางวัลของแต่ละขั้นจ่ายครั้งเดียว เมื่อกดรับ")},
            {"condition", tiers}};
}

void Engagement::answerActivities()
{
    Hall& hall = m_server.hall;
    // The web activity's page knows its player by the id and the token in its address.
    m_server.web.onActivityPage([this](const Query& address) {
        const auto uid = address.integer("uid");
        const Player* player = uid ? m_server.accounts.find(Uid(*uid)) : nullptr;
        // The order matters: the player may be null when the id is missing or unknown, and the
        // token is then not looked at. The result also depends on the player's region.
        return player && SignIn::holdsToken(*player, address.value("token")) && inThai(*player);
    });
    hall.onAction("act.getlist", [](const Request& request) {
        const Player& player = request.player;
        request.reply(QJsonArray{
            QJsonObject{
                {"id", topUpActivity}, {"title", say(player, "Top-up bonus", "โบนัสเติมเงิน")}, {"lable", 1}, {"type", 1}},
            QJsonObject{
                {"id", webActivity}, {"title", say(player, "Lucky week", "สัปดาห์นำโชค")}, {"lable", 0}, {"type", 2}}});
    });
    hall.onAction("act.getCnt", [this](const Request& request) {
        const QJsonObject activity = chargeActivity(request.player);
        int count = 0;
        // Counts the tiers that are reached and not yet claimed. With 600 topped up and t1
        // claimed, only t2 is left and the count is 1.
        for (const QJsonValue& tier : activity["condition"].toArray())
            count += !tier["received"].toInt() && activity["paynum"].toInteger() >= tier["val"].toInteger();
        request.reply(QJsonObject{{"count", count}});
    });
    hall.onAction("act.show", [this](const Request& request) {
        // A missing "actid" compares unequal too and gets the empty object.
        if (request.query.integer("actid") != topUpActivity)
            return request.reply(QJsonObject{});
        request.reply(chargeActivity(request.player));
    });
    hall.onAction("act.reward", [this](const Request& request) {
        Player& player = request.player;
        const QString key = request.query.value("tid");
        const auto tier = std::ranges::find(topUpTiers, key, &TopUpTier::unikey);
        QJsonObject record = topUpState(player);
        QJsonArray received = record["received"].toArray();
        // The end test has to stand before the last condition, which reads through the iterator.
        // An unknown key, another activity, a claimed tier and an unreached one are all refused
        // alike.
        if (request.query.integer("actid") != topUpActivity || tier == topUpTiers.end() || received.contains(key) ||
            record["total"].toInteger() < tier->val)
            return request.refuse(refused, say(player, "This tier has nothing to collect.", "ขั้นนี้ไม่มีรางวัลให้รับ"));
        QJsonObject points = daily(player, "points");
        // The day's room for points. It is shared with the rebate, which uses the same "points"
        // record: 1,500 taken by either claim leaves 500 for both.
        const qint64 room = std::max<qint64>(0, dailyPointsLimit - points["taken"].toInteger());
        // Nothing has been changed yet at this point, so the player can decline and claim on
        // another day. The reply carries the room left as "score". Tier t4 gives 5,000 points,
        // more than a whole day's limit, and so asks even on an untouched day.
        if (tier->points > room && request.query.value("ignore") != "1")
            return player.send(
                jsonPacket(request.cmd, {{"code", pointsCap}, {"msg", ""}, {"data", QJsonObject{{"score", room}}}}));
        // From here the claim counts, and it is recorded before the payment. The tier is used up
        // even if its points are cut.
        received.append(key);
        record["received"] = received;
        keep(player, "topUp", record);
        // With 1,500 points taken, claiming t3 by consent gives 500 of its 1,500 points; the rest
        // is not made up later. The chips are not subject to the limit and are paid in full.
        const qint64 given = std::min(tier->points, room);
        points["taken"] = points["taken"].toInteger() + given;
        keep(player, "points", points);
        credit(player, tier->chips, given);
        request.reply(
            QJsonArray{QJsonObject{{"num", tier->chips}, {"img", chipsPicture}, {"name", unitWord(player, true)}},
                       QJsonObject{{"num", given}, {"img", pointsPicture}, {"name", unitWord(player, false)}}});
    });
}

// The rebate: the profit of the week, from Monday.

qint64 Engagement::rebatePeriodEnd() const
{
    // Monday is day 1 in Qt, so a Wednesday goes back two days. The period ends at the midnight
    // that begins the next Monday.
    const QDate monday = today().addDays(1 - today().dayOfWeek());
    return QDateTime(monday.addDays(7), QTime(0, 0)).toSecsSinceEpoch();
}

// The end of the week serves as the name of the period. When it changes, profit and claimed stages
// are dropped together, and stages left unclaimed are lost with them.
QJsonObject Engagement::rebateState(Player& player)
{
    QJsonObject record = state(player, "rebate");
    const QString period = QString::number(rebatePeriodEnd());
    if (record["period"].toString() != period) {
        record = {{"period", period}, {"profit", 0}};
        keep(player, "rebate", record);
    }
    return record;
}

void Engagement::answerRebate()
{
    Hall& hall = m_server.hall;
    // The same day offset as in today(), in seconds. Without it the countdown would compare a
    // shifted end of week with an unshifted present.
    const auto now = [this] { return m_server.clock.wallTime().toSecsSinceEpoch() + qint64(m_dayOffset) * 86'400; };
    // Shared by the check and the claim, so that the client is not told of an award that the claim
    // would then refuse.
    const auto claimable = [](const QJsonObject& record, const Stage& stage) {
        return !record["received"].toArray().contains(stage.unikey) && record["profit"].toInteger() >= stage.condition;
    };
    hall.onAction("rebate.getConf", [this, now](const Request& request) {
        const QJsonObject record = rebateState(request.player);
        QJsonArray config;
        for (const Stage& stage : rebateStages)
            config.append(QJsonObject{{"unikey", stage.unikey},
                                      {"condition", stage.condition},
                                      {"award", stage.award},
                                      {"received", record["received"].toArray().contains(stage.unikey)}});
        request.reply(QJsonObject{{"profit", record["profit"].toInteger()},
                                  {"countdown", std::max<qint64>(0, rebatePeriodEnd() - now())},
                                  {"config", config}});
    });
    hall.onAction("rebate.checkAward", [this, claimable](const Request& request) {
        const QJsonObject record = rebateState(request.player);
        request.reply(QJsonObject{{"award", std::ranges::any_of(rebateStages, [&](const Stage& stage) {
                                       return claimable(record, stage);
                                   })}});
    });
    hall.onAction("rebate.getAward", [this, claimable](const Request& request) {
        Player& player = request.player;
        QJsonObject record = rebateState(player);
        const auto stage =
            std::ranges::find(rebateStages, int(request.query.integer("unikey").value_or(0)), &Stage::unikey);
        // The end test guards the dereference that follows it.
        if (stage == rebateStages.end() || !claimable(record, *stage))
            return request.refuse(refused, say(player, "This stage has nothing to collect.", "ขั้นนี้ไม่มีรางวัลให้รับ"));
        QJsonObject points = daily(player, "points");
        // The same room as for the top-up tiers, and the same question to the player before
        // anything is written. Stage 4 gives 4,000 points and so needs the consent even with the
        // full 2,000 free.
        const qint64 room = std::max<qint64>(0, dailyPointsLimit - points["taken"].toInteger());
        if (stage->award > room && request.query.value("ignore") != "1")
            return request.player.send(
                jsonPacket(request.cmd, {{"code", pointsCap}, {"msg", ""}, {"data", QJsonObject{{"score", room}}}}));
        QJsonArray received = record["received"].toArray();
        received.append(stage->unikey);
        record["received"] = received;
        keep(player, "rebate", record);
        // Consent with no room left gives 0, and the stage is still marked as received above. The
        // reply names the points really given, not the stage's award.
        const qint64 given = std::min(stage->award, room);
        points["taken"] = points["taken"].toInteger() + given;
        keep(player, "points", points);
        credit(player, 0, given);
        request.reply(QJsonObject{{"award", given}});
    });
}

// The invitations.

int Engagement::invitedCount(const Player& player) const
{
    // Nothing is stored with the inviter: the number comes from the "fromid" that the invited
    // players hold. Each call walks through all accounts, and a new binding counts at once.
    return int(std::ranges::count_if(m_server.accounts.people(), [&](const Player* other) {
        return other->extras["invite"].toObject()["fromid"].toInteger() == qint64(player.uid);
    }));
}

// The inviter's and the invited player's view in one object. It is also the one place where a
// node's status is worked out; the status query and the claim both read it from here.
QJsonObject Engagement::invitation(Player& player)
{
    const QJsonObject record = state(player, "invite");
    const int invited = invitedCount(player);
    const QJsonArray taken = record["nodes"].toArray();
    QJsonObject nodes;
    for (int index = 0; index < int(inviteNodes.size()); ++index) {
        const Node& node = inviteNodes[index];
        // 2 is claimed, 1 collectable, 0 not reached. Claimed is tested first, because a claimed
        // node still satisfies the count. With 4 friends and node 1 taken, the four nodes read 2,
        // 1, 0, 0.
        const int status = taken.contains(index + 1) ? 2 : invited >= node.count ? 1 : 0;
        nodes[QString::number(index + 1)] =
            QJsonObject{{"count", node.count}, {"reward", node.reward}, {"status", status}};
    }
    // The mere presence of "fromid" means bound, so the field must not be written with a
    // placeholder. Being bound outranks being a newcomer.
    const bool isBound = record.contains("fromid");
    const int code = isBound ? playMode : isNewcomer(player) ? 200 : noSuchId;
    return {{"code", code},
            {"fromid", record["fromid"].toInteger()},
            {"newgamecount", newGameCount},
            {"rewardnewgame", rewardNewGame},
            {"gamescore", gameScore},
            {"rewardgame", rewardGame},
            {"payscore", payScore},
            {"rewardpay", rewardPay},
            {"node", nodes},
            {"nodenum", invited},
            {"score_icon", pointsIcon}};
}

void Engagement::answerInvitations()
{
    Hall& hall = m_server.hall;
    hall.onAction("invitescore.getExplain",
                  [this](const Request& request) { request.reply(invitation(request.player)); });
    hall.onAction("invitescore.getNodeStatus", [this](const Request& request) {
        const QJsonObject nodes = invitation(request.player)["node"].toObject();
        // The answer lies in the code alone: a plain reply if some node can be collected, a
        // refusal with 201 if none can.
        const bool any = std::ranges::any_of(nodes, [](const QJsonValue& node) { return node["status"].toInt() == 1; });
        any ? request.reply() : request.refuse(201);
    });
    hall.onAction("invitescore.getNode", [this](const Request& request) {
        Player& player = request.player;
        const int index = int(request.query.integer("node").value_or(0));
        // A missing or unknown node number yields an empty object, whose status reads as 0 and is
        // refused below.
        const QJsonObject node = invitation(player)["node"].toObject()[QString::number(index)].toObject();
        if (node["status"].toInt() != 1)
            return request.refuse(refused, "This milestone has nothing to collect.");
        QJsonObject record = state(player, "invite");
        QJsonArray taken = record["nodes"].toArray();
        taken.append(index);
        record["nodes"] = taken;
        // A running total of the milestone points, which "invitescore.getLog" reports next to the
        // list. It is separate from the player's balance, which credit() raises.
        record["score"] = record["score"].toInteger() + node["reward"].toInteger();
        QJsonArray log = record["log"].toArray();
        const int friends = node["count"].toInt();
        const QString english = friends == 1 ? "Milestone %1: %2 friend invited" : "Milestone %1: %2 friends invited";
        // Newest first. The remark is stored as finished text, so older entries keep the language
        // the player had at the time.
        log.prepend(QJsonObject{{"remark", say(player, english, "เป้าหมายที่ %1: ชวนเพื่อน %2 คน").arg(index).arg(friends)},
                                {"ctime", m_server.clock.wallTime().toSecsSinceEpoch()},
                                {"score", node["reward"].toInteger()}});
        record["log"] = log;
        keep(player, "invite", record);
        credit(player, 0, node["reward"].toInteger());
        request.reply(QJsonObject{{"score_icon", pointsIcon}});
    });
    hall.onAction("invitescore.getReward", [this](const Request& request) {
        Player& player = request.player;
        const QString id = request.query.value("fromid").trimmed();
        QJsonObject record = state(player, "invite");
        // These outcomes go out with their own codes and an empty data object; `msg` stays empty
        // in the answers given here.
        const auto answer = [&](int code, const QString& msg = {}) {
            player.send(jsonPacket(request.cmd, {{"code", code}, {"msg", msg}, {"data", QJsonObject()}}));
        };
        // Binding happens once and is not replaced, so this comes before the id is even looked at.
        if (record.contains("fromid"))
            return answer(boundAlready);
        if (id.isEmpty())
            return answer(emptyId);
        if (id == QString::number(player.uid))
            return answer(ownId);
        // Text that is not a number converts to 0 and is looked up as that id. Bots are answered
        // like ids that do not exist.
        const Player* inviter = m_server.accounts.find(Uid(id.toLongLong()));
        if (!inviter || inviter->isBot)
            return answer(noSuchId);
        if (!isNewcomer(player))
            return answer(notFreshman);
        record["fromid"] = qint64(inviter->uid);
        // Hands played before the binding do not count towards the newcomer's reward.
        record["handsSinceBinding"] = 0;
        keep(player, "invite", record);
        answer(bound);
    });
    hall.onAction("invitescore.getNewReward", [this](const Request& request) {
        Player& player = request.player;
        QJsonObject record = state(player, "invite");
        // Three conditions: bound to an inviter, not paid before, and at least 10 hands since the
        // binding. "newRewardPaid" stays in the record, which makes this a single payment per
        // player.
        const bool due = record.contains("fromid") && !record["newRewardPaid"].toBool() &&
                         record["handsSinceBinding"].toInt() >= newGameCount;
        if (!due)
            return request.reply(QJsonObject{{"code", 201}, {"gold", 0}, {"score", 0}});
        record["newRewardPaid"] = true;
        keep(player, "invite", record);
        // This goes to the invited player; the inviter earns through the milestones.
        credit(player, rewardNewGame);
        request.reply(QJsonObject{{"code", 200},
                                  {"gold", rewardNewGame},
                                  {"gold_icon", chipsIcon},
                                  {"score", 0},
                                  {"score_icon", pointsIcon}});
    });
    hall.onAction("invitescore.getLog", [this](const Request& request) {
        const QJsonObject record = state(request.player, "invite");
        request.reply(QJsonObject{{"score", record["score"].toInteger()}, {"list", record["log"].toArray()}});
    });
}

} // namespace quorvel::server
