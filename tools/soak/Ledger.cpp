#include "Ledger.h"

#include "server/Mail.h"
#include "server/Props.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// What a person asks for that buys, transfers, exchanges, claims or costs a fee.
const std::set<QString> moneyActions{
    "pay.order",       "pay.buyProp",       "pay.goldBusiness",      "exchange.change",          "user.brokeReward",
    "user.vipUpgrade", "user.updateUinfo",  "add_friend_req.app",    "mail.getReward",           "mail.quickReward",
    "task.getReward",  "task.getAllReward", "novice.getReward",      "novice.checkAnswer",       "novice.getRegaward",
    "user.signReward", "monthsign.signin",  "monthsign.checkAward",  "svip.getDailyAward",       "svip.receiveAward",
    "act.reward",      "rebate.getAward",   "invitescore.getReward", "invitescore.getNewReward", "user.vipLoginReward",
    "user.newguide",
};

// Paid once for the same request on the same day: a claim of one reward, or the fee of a friend request to one person.
// The claims of everything at once come again with every new reward, a relief is granted three times a day, and the
// same request takes a new account's welcome gift and then the gift of its first social sign-in.
const std::set<QString> onceOnly{
    "add_friend_req.app",    "mail.getReward",           "task.getReward",      "novice.getReward",
    "novice.checkAnswer",    "user.signReward",          "monthsign.signin",    "monthsign.checkAward",
    "svip.getDailyAward",    "svip.receiveAward",        "act.reward",          "rebate.getAward",
    "invitescore.getReward", "invitescore.getNewReward", "user.vipLoginReward", "user.newguide",
};

// The claims of a letter's attachment: of one letter, and of every letter at once.
const std::set<QString> mailClaims{"mail.getReward", "mail.quickReward"};

// Takes a friend out of the list, after which asking them again costs the fee again.
const QString unfriending = "del_friend.app";

// The commands of the tables, which move chips by the game's rules.
constexpr quint16 tableCommands = 102;

// The action and what identifies the request: its query text, or a table's command and body.
Ledger::Asked askedIn(const Packet& packet)
{
    if (packet.cmd() == CMD::ZJH_SUB_CLIENT_ADD_FRIEND_REQ)
        return {"add_friend_req.table", packet.cmd().key().toLatin1() + packet.readPb()};
    if (packet.cmd().main == tableCommands)
        return {};
    const Query query = server::queryOf(packet);
    return {query.action(), query.text()};
}

} // namespace

Ledger::Ledger(server::Server& server) : m_server(server), m_mailPayments(server.module<server::Mail>().ledger().size())
{
    server.hall.aroundEach = [this](server::Player& player, const Packet& packet, const Callback& handle) {
        onPacket(player, packet, handle);
    };
    server.web.aroundEach = [this](const Query& form, const Callback& handle) { onPost(form, handle); };
}

Ledger::~Ledger()
{
    m_server.hall.aroundEach = {};
    m_server.web.aroundEach = {};
}

bool Ledger::asksForMoney(const Packet& packet)
{
    const QString action = askedIn(packet).action;
    return action == "add_friend_req.table" || moneyActions.contains(action);
}

Ledger::Holdings Ledger::holdingsOf(const server::Player& player)
{
    return {.chips = player.money(),
            .points = player.score,
            .horns = server::propCount(player, server::prop::horn),
            .renameCards = server::propCount(player, server::prop::renameCard),
            .vipLevel = player.vipLevel,
            .vipUntil = player.vipUntil,
            .svipLevel = player.svipLevel,
            .orders = player.extras["orders"].toObject().size()};
}

void Ledger::onPacket(server::Player& player, const Packet& packet, const Callback& handle)
{
    const Asked asked = askedIn(packet);
    const bool forMoney = asksForMoney(packet);
    m_moneyAsked += int(forMoney);
    const Holdings before = holdingsOf(player);
    handle();
    count();
    auditMail(player, asked, holdingsOf(player) != before);
    if (asked.action == unfriending)
        std::erase_if(m_claims, [&](const auto& claim) {
            return std::get<0>(claim) == player.uid && std::get<1>(claim).startsWith("add_friend_req");
        });
    if (!forMoney || holdingsOf(player) == before)
        return;
    ++m_carriedOut;
    ++m_byAction[asked.action];
    const auto moment = std::tuple(player.uid, asked.request, m_server.clock.now().count());
    bool twice = !m_moments.insert(moment).second;
    if (onceOnly.contains(asked.action) || asked.action == "add_friend_req.table")
        twice = !m_claims.insert({player.uid, asked.action, asked.request, m_server.clock.wallTime().date()}).second ||
                twice;
    if (twice)
        m_doubles.append(QString("%1 by %2 at %3 ms: %4")
                             .arg(asked.action)
                             .arg(player.uid)
                             .arg(m_server.clock.now().count())
                             .arg(QString::fromUtf8(asked.request)));
}

// Every attachment that the mailbox paid, whatever asked for it: a letter is paid once, and a claim of letters that
// paid no letter paid what was not there.
void Ledger::auditMail(const server::Player& player, const Asked& asked, bool changed)
{
    const std::vector<server::Mail::Payment>& payments = m_server.module<server::Mail>().ledger();
    bool paidLetter = false;
    for (; m_mailPayments < payments.size(); ++m_mailPayments) {
        const server::Mail::Payment& payment = payments[m_mailPayments];
        paidLetter = paidLetter || payment.uid == player.uid;
        if (!m_lettersPaid.insert({payment.uid, payment.letter}).second)
            m_doubles.append(QString("letter %1 of %2 paid again by %3 at %4 ms")
                                 .arg(payment.letter)
                                 .arg(payment.uid)
                                 .arg(asked.action)
                                 .arg(m_server.clock.now().count()));
    }
    if (changed && !paidLetter && mailClaims.contains(asked.action))
        m_doubles.append(QString("%1 by %2 paid no letter at %3 ms")
                             .arg(asked.action)
                             .arg(player.uid)
                             .arg(m_server.clock.now().count()));
}

void Ledger::onPost(const Query& form, const Callback& handle)
{
    const QString order = form.value("order");
    server::Player* buyer =
        form.action() == "pay.notify" ? m_server.accounts.find(order.section(u'-', 0, 0).toLongLong()) : nullptr;
    if (!buyer)
        return handle();
    const Holdings before = holdingsOf(*buyer);
    handle();
    count();
    if (holdingsOf(*buyer) != before && ++m_credits[order] > 1)
        m_doubles.append(QString("order %1 credited again at %2 ms").arg(order).arg(m_server.clock.now().count()));
}

} // namespace quorvel
