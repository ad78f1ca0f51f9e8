/*
 * Turns the sum of a player's top-ups into a level and tells clients what each level brings. The
 * running total lives in the account's extras, while the level reached is a field of the player.
 * Adding a top-up updates both; the transfer limit and the standing on the ladder are worked out
 * from them when asked for. The constructor registers two hall actions and a listener that adds
 * the transfer switch to sign-in replies.
 */
#include "server/Svip.h"

#include "server/Friends.h"
#include "server/Profiles.h"
#include "server/Server.h"
#include "server/SignIn.h"

namespace quorvel::server {
namespace {

constexpr int normal = 1;
// The key in the player's extras that holds the sum of all top-ups.
constexpr const char* recharged = "recharged";
constexpr const char* rules =
    "SVIP rises with every top-up in the shop: the more you have topped up in all, the higher your level.\n"
    "Each level keeps the privileges of the ones below it and adds its own: a daily bonus, a bigger sign-in bonus, "
    "a higher daily transfer limit, more reward points and more friends.\n"
    "Chip transfer opens at SVIP 1. The transfer limit starts again every day at midnight.";
constexpr const char* rulesInThai = "ระดับ SVIP เพิ่มขึ้นทุกครั้งที่เติมเงินในร้านค้า ยิ่งยอดเติมรวมสูง ระดับก็ยิ่งสูง\n"
                                    "แต่ละระดับได้สิทธิพิเศษของทุกระดับที่ต่ำกว่า และเพิ่มสิทธิของตัวเอง ได้แก่ โบนัสรายวัน โบนัสเช็คอินที่มากขึ้น "
                                    "วงเงินโอนต่อวันที่สูงขึ้น แต้มรางวัลที่มากขึ้น และจำนวนเพื่อนที่มากขึ้น\n"
                                    "การโอนชิปเปิดให้ใช้ตั้งแต่ SVIP 1 วงเงินโอนเริ่มใหม่ทุกวันตอนเที่ยงคืน";
constexpr int thailand = 4;

// In each row: level, total top-up needed, daily award, sign-in factor, transfer limit, award
// limit. The levels must run from 1 to topLevel without a gap, because standing() uses the rows it
// looks up without checking for null.
constexpr std::array levels{
    Svip::Level{1, 100, 2'000, "x1.2", 200'000, 20'000},
    Svip::Level{2, 500, 5'000, "x1.4", 500'000, 40'000},
    Svip::Level{3, 1'000, 10'000, "x1.6", 1'000'000, 60'000},
    Svip::Level{4, 3'000, 20'000, "x1.8", 3'000'000, 100'000},
    Svip::Level{5, 6'000, 50'000, "x2", 6'000'000, 150'000},
    Svip::Level{6, 10'000, 100'000, "x2.2", 10'000'000, 200'000},
    Svip::Level{7, 20'000, 200'000, "x2.5", 20'000'000, 300'000},
    Svip::Level{8, 50'000, 500'000, "x3", 50'000'000, 500'000},
    Svip::Level{9, 100'000, 1'000'000, "x3.5", 100'000'000, 800'000},
    Svip::Level{10, 200'000, 2'000'000, "x4", 300'000'000, 1'200'000},
};

QJsonObject describe(const Svip::Level& level)
{
    return {{"dailyaward", level.dailyAward},
            {"singaward", level.signAward},
            {"transfer", int(level.level >= Svip::transferLevel)},
            {"transferlimit", level.transferLimit},
            {"awardlimit", level.awardLimit},
            {"friendlimit", Friends::friendLimit}};
}

} // namespace

const Svip::Level* Svip::level(int level)
{
    const auto found = std::ranges::find(levels, level, &Level::level);
    // Points into the constant table, so it stays valid. Level 0 and numbers beyond the ladder
    // give null.
    return found == levels.end() ? nullptr : &*found;
}

Chips Svip::transferLimit(const Player& player)
{
    // A level that has no row yields 0 as well, not the limit of the nearest row.
    const Level* own = player.svipLevel >= transferLevel ? level(player.svipLevel) : nullptr;
    return own ? own->transferLimit : 0;
}

void Svip::addRecharge(Player& player, qint64 amount)
{
    // A negative amount counts as 0, so the total cannot fall here.
    const qint64 total = player.extras[recharged].toInteger() + std::max<qint64>(amount, 0);
    player.extras[recharged] = total;
    for (const Level& each : levels) {
        // Every threshold is tested, so one top-up can climb several levels: 50 before and 1,000
        // now make 1,050, which passes 100, 500 and 1,000 and gives level 3. Taking the larger
        // value keeps a level that is already higher than the total would earn.
        if (total >= each.recharge)
            player.svipLevel = std::max(player.svipLevel, each.level);
    }
}

Svip::Svip(Server& server)
{
    server.hall.onAction("svip.getSvipInfo", [this](const Request& request) {
        QJsonObject conf;
        for (const Level& each : levels)
            conf[QString::number(each.level)] = describe(each);
        request.reply(QJsonObject{{"levelconf", conf},
                                  {"userSvip", standing(request.player)},
                                  {"rules", Profiles::regionOf(request.player) == thailand ? rulesInThai : rules}});
    });
    server.hall.onAction("svip.getUserLevel", [](const Request& request) {
        const Player& player = request.player;
        const QJsonObject state{{"status", int(player.svipLevel > 0)},
                                {"svip", player.svipLevel},
                                {"friendlimit", Friends::friendLimit},
                                {"istransfer", transferLevel}};
        request.reply(QJsonObject{{"svipinfo", state}});
    });
    // Over the profile's default: the transfer opens only at its level.
    server.module<SignIn>().replying.listen(server, [](Player& player, QJsonObject& data) {
        data["isGoldBusiness"] = int(player.svipLevel >= transferLevel);
    });
}

QJsonObject Svip::standing(const Player& player) const
{
    const qint64 total = player.extras[recharged].toInteger();
    // Brought into the ladder's range first, since the lookups below need a row that exists. At
    // the top, the next level is the top itself.
    const int current = std::clamp(player.svipLevel, 0, topLevel);
    const int next = std::min(current + 1, topLevel);
    // Progress is counted from the threshold of the current level. At level 2 with 700 topped up,
    // "recharge" is 700 - 500 = 200 and "upgrade" is 1,000 - 700 = 300.
    const qint64 floor = current > 0 ? level(current)->recharge : 0;
    // At the top nothing is missing. Elsewhere the result is held at 0 or more, in case the total
    // already exceeds the next threshold.
    const qint64 missing = current >= topLevel ? 0 : std::max<qint64>(level(next)->recharge - total, 0);
    // A level above what the total has earned would make the progress negative, so it is shown as
    // 0.
    return {{"svip", current},    {"status", normal},  {"recharge", std::max<qint64>(total - floor, 0)},
            {"upgrade", missing}, {"nextlevel", next}, {"gid", topUpGoods}};
}

} // namespace quorvel::server
