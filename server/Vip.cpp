/*
 * Answers the hall actions about VIP membership, adds its state to the sign-in reply and looks for
 * lapsed memberships at a fixed interval. What a level holds comes from the constant tables below,
 * while the player's own state comes from vipLevel, isVip() and lapseVip(). The daily reward is
 * worked out in loginReward(), which both the display and the claim use, and a day mark in the
 * player's extras shows that it was taken.
 */
#include "server/Vip.h"

#include "server/Membership.h"
#include "server/Profiles.h"
#include "server/Server.h"
#include "server/SignIn.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

constexpr int noMembership = 201;
constexpr int takenToday = 202;
// Between two checks, a lapse is also noticed by "user.vipInfo", by a reward claim and at sign-in,
// which call lapseVip themselves.
constexpr Millis lapseCheck = 60s;
// Each SVIP level adds this much to a member's login reward.
constexpr qint64 svipLoginBonus = 1'000;

// As the shop sells them: the chips of line 1 come at once, those of line 2 with each day's login.
constexpr std::array levels{
    Vip::Level{1, "3001", "50", 30, 10, 500'000, 20'000, 10, "Bronze VIP badge beside your name", "Bronze VIP faces",
               "Bronze entrance effect", "Members' help line"},
    Vip::Level{2, "3002", "150", 30, 15, 1'500'000, 60'000, 30, "Silver VIP badge beside your name", "Silver VIP faces",
               "Silver entrance effect", "Priority help line"},
    Vip::Level{3, "3003", "300", 30, 20, 3'000'000, 120'000, 100, "Gold VIP badge beside your name", "Every VIP face",
               "Gold entrance effect", "A personal host"},
};

// The same four lines for a player of the Thailand district.
struct ThaiLines {
    int level;
    const char* mark;
    const char* emotion;
    const char* effect;
    const char* service;
};
// Matched to the levels by number, not by position; a level without an entry here keeps its
// English lines.
constexpr std::array thaiLines{
    ThaiLines{1, "ป้าย VIP ทองแดงข้างชื่อ", "อีโมจิ VIP ทองแดง", "เอฟเฟกต์เข้าห้องทองแดง", "สายด่วนสมาชิก"},
    ThaiLines{2, "ป้าย VIP เงินข้างชื่อ", "อีโมจิ VIP เงิน", "เอฟเฟกต์เข้าห้องสีเงิน", "สายด่วนพิเศษ"},
    ThaiLines{3, "ป้าย VIP ทองข้างชื่อ", "อีโมจิ VIP ทุกแบบ", "เอฟเฟกต์เข้าห้องสีทอง", "ผู้ดูแลส่วนตัว"},
};
constexpr int thailand = 4;

} // namespace

// The result points into the constant table, so it stays valid and is not to be freed. A number
// outside the table, such as 0, gives nullptr.
const Vip::Level* Vip::level(int level)
{
    const auto found = std::ranges::find(levels, level, &Level::level);
    return found == levels.end() ? nullptr : &*found;
}

// The Thai offer is the English one with four texts replaced, so prices and rewards have a single
// source. The inner call passes false, which ends the recursion after one step.
QJsonObject Vip::offer(const Level& level, bool thai)
{
    const auto lines = std::ranges::find(thaiLines, level.level, &ThaiLines::level);
    if (thai && lines != thaiLines.end()) {
        QJsonObject inThai = offer(level, false);
        inThai["mark"] = lines->mark;
        inThai["emotion"] = lines->emotion;
        inThai["special_effect"] = lines->effect;
        inThai["service"] = lines->service;
        return inThai;
    }
    return {{"level", level.level},
            {"gid", level.gid},
            {"money", level.money},
            {"exp_day", level.days},
            {"dis", level.discount},
            {"gold", level.gold},
            {"loginGold", level.loginGold},
            {"magicProp", level.magicProps},
            {"mark", level.mark},
            {"emotion", level.emotion},
            {"special_effect", level.effect},
            {"service", level.service}};
}

Vip::Vip(Server& server) : m_server(server)
{
    Hall& hall = server.hall;
    hall.onAction("user.vipInfo", [this](const Request& request) {
        Player& player = request.player;
        // Comes before the level is read, because the lookup below goes by vipLevel alone and does
        // not ask isVip().
        lapseVip(player, m_server.clock.wallTime());
        const Level* owned = level(player.vipLevel);
        if (!owned)
            return request.refuse(noMembership);
        request.reply(QJsonObject{{"vip", offer(*owned, Profiles::regionOf(player) == thailand)},
                                  {"user", QJsonObject{{"level", player.vipLevel},
                                                       {"day", vipDaysLeft(player, m_server.clock.wallTime())}}}});
    });
    hall.onAction("user.vipUpgrade", [](const Request& request) {
        // The levels above an active membership; every level to somebody who has none.
        const int held = request.player.isVip() ? request.player.vipLevel : 0;
        const bool thai = Profiles::regionOf(request.player) == thailand;
        QJsonArray offers;
        for (const Level& each : levels) {
            if (each.level > held)
                offers.append(offer(each, thai));
        }
        request.reply(offers);
    });
    hall.onAction("user.vipLogin", [this](const Request& request) {
        const Player& player = request.player;
        // "gold" falls to 0 once today's reward is taken, while the other two fields go on showing
        // its parts for a member.
        const Level* owned = player.isVip() ? level(player.vipLevel) : nullptr;
        const qint64 bonus = qint64(player.svipLevel) * svipLoginBonus;
        request.reply(QJsonObject{{"gold", loginReward(player)},
                                  {"login_gold", owned ? owned->loginGold : 0},
                                  {"login_add_gold", owned ? bonus : 0}});
    });
    hall.onAction("user.vipLoginReward", [this](const Request& request) {
        Player& player = request.player;
        lapseVip(player, m_server.clock.wallTime());
        if (!player.isVip())
            return request.refuse(noMembership);
        // For a member whose level is in the table, 0 can only mean that today's reward is taken.
        const qint64 gold = loginReward(player);
        if (gold <= 0)
            return request.refuse(takenToday);
        // From here on loginReward() gives 0 until the server's date changes, so the sum had to be
        // worked out before.
        player.extras["vipLoginDay"] = today();
        m_server.accounts.grant(player, gold);
        request.reply(QJsonObject{{"gold", gold}});
    });
    // A membership that ran out while its player was away shows as lapsed at once.
    server.module<SignIn>().replying.listen(this, [this](Player& player, QJsonObject& data) {
        if (lapseVip(player, m_server.clock.wallTime()))
            m_server.accounts.saveSoon();
        data["vip"] = QJsonObject{{"level", player.vipLevel}, {"valid", int(player.isVip())}};
    });
    server.clock.every(this, lapseCheck, [this] { lapseNow(); });
}

// A level 2 member with SVIP level 3 gets 60,000 + 3 × 1,000 = 63,000.
qint64 Vip::loginReward(const Player& player) const
{
    const Level* owned = player.isVip() ? level(player.vipLevel) : nullptr;
    if (!owned || player.extras["vipLoginDay"].toString() == today())
        return 0;
    return owned->loginGold + qint64(player.svipLevel) * svipLoginBonus;
}

// Only players whose membership lapses in this pass cause a save and get the broadcast; the others
// are skipped.
void Vip::lapseNow()
{
    for (Player* player : m_server.accounts.people()) {
        if (!lapseVip(*player, m_server.clock.wallTime()))
            continue;
        m_server.accounts.saveSoon();
        player->send(hallBroadcast(HallEvent::VipExpired));
    }
}

// Used both to write the day mark and to compare it, so the two cannot differ in format.
QString Vip::today() const
{
    return m_server.clock.wallTime().date().toString("yyyyMMdd");
}

} // namespace quorvel::server
