/*
 * Runs the shop where points are spent on prizes. The constructor fills the prize table, publishes
 * the pictures and registers five hall actions: two describe the shop, two read back what was
 * logged, and change() makes an exchange. An exchange passes all its checks first, then takes the
 * points and one piece of stock, writes the records and pays any chips. The score log and the
 * exchanges live in each player's extras, so they are saved with the account, while the stock is
 * counted in the prize table here.
 */
#include "server/Exchange.h"

#include "server/Emblems.h"
#include "server/Profiles.h"
#include "server/Server.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace quorvel::server {
namespace {

constexpr const char* scoreLogKey = "scoreLog";
constexpr const char* nextScoreId = "scoreLogNext";
constexpr const char* exchangedKey = "exchanges";
// A player's extras hold at most this many rows of the score log; the oldest are dropped first.
constexpr qsizetype keptScoreRows = 500;
constexpr qsizetype keptExchanges = 100;
constexpr qsizetype listedExchanges = 50;

constexpr const char* explain =
    "Points are earned from the welcome gift, sign-ins, tasks and the profit rebate. Spend them here on chips, cash "
    "cards, phone top-ups and gifts while the stock lasts.";
constexpr const char* rule =
    "1. Chips are paid into your account at once.\n"
    "2. A cash card's code arrives in your mailbox within 24 hours.\n"
    "3. Phone top-ups and gifts need your contact: a phone number, and an address for anything that is posted.\n"
    "4. Some prizes can be taken only a few times. Points that are spent are not returned.";

constexpr const char* explainInThai =
    "รับแต้มได้จากของขวัญต้อนรับ การเช็กอิน ภารกิจ และเงินคืนจากกำไร นำแต้มมาแลกชิป บัตรเงินสด เติมเงินมือถือ "
    "และของขวัญได้ที่นี่ ตราบที่ของยังมี";
constexpr const char* ruleInThai = "1. ชิปเข้าบัญชีของคุณทันที\n"
                                   "2. รหัสบัตรเงินสดจะส่งถึงกล่องจดหมายภายใน 24 ชั่วโมง\n"
                                   "3. เติมเงินมือถือและของขวัญต้องมีข้อมูลติดต่อ: เบอร์โทร และที่อยู่สำหรับของที่ต้องจัดส่ง\n"
                                   "4. ของรางวัลบางอย่างแลกได้เพียงไม่กี่ครั้ง แต้มที่ใช้แล้วจะไม่คืน";
constexpr int thailand = 4;

// Matched to the catalogue by id; a prize without an entry here is shown in the catalogue's own
// words.
struct InThai {
    int id;
    const char* name;
    const char* description;
};
constexpr std::array prizesInThai{
    InThai{1, "20K ชิป", "20,000 ชิป เข้าบัญชีทันที"},
    InThai{2, "120K ชิป", "120,000 ชิป เข้าบัญชีทันที"},
    InThai{3, "1.5M ชิป", "1,500,000 ชิป เข้าบัญชีทันที"},
    InThai{11, "บัตรเงินสด 50 บาท", "บัตร 50 บาท ส่งรหัสทางจดหมาย"},
    InThai{12, "บัตรเงินสด 150 บาท", "บัตร 150 บาท ส่งรหัสทางจดหมาย"},
    InThai{21, "เติมเงิน 100 บาท", "เติมเงิน 100 บาท เข้ามือถือภายในหนึ่งวัน"},
    InThai{22, "หูฟังไร้สาย", "จัดส่งถึงที่อยู่ของคุณ"},
    InThai{31, "แก้วนำโชค", "แก้วลายแมวนำโชค จัดส่งถึงคุณ"},
    InThai{32, "เสื้อยืดนำโชค", "เสื้อยืดลายแมวนำโชค จัดส่งถึงคุณ"},
};

// After the picture come the stock, the chips paid and the limit per player. Prize 1 costs 2,000
// points, has 1,000 in stock and pays 20,000 chips; prize 11 has 20 in stock, pays no chips and
// can be taken twice.
std::vector<Exchange::Prize> catalogue()
{
    using Tab = Exchange::Tab;
    using Needs = Exchange::Needs;
    // The cheapest prize is within the welcome gift's points, so that a new player can take one.
    return {
        {1, Tab::Chips, Needs::Nothing, "20K chips", "20,000 chips, paid at once.", 2'000, "coins.png", 1'000, 20'000},
        {2, Tab::Chips, Needs::Nothing, "120K chips", "120,000 chips, paid at once.", 10'000, "coins.png", 1'000,
         120'000},
        {3, Tab::Chips, Needs::Nothing, "1.5M chips", "1,500,000 chips, paid at once.", 100'000, "coins.png", 200,
         1'500'000},
        {11, Tab::CashCard, Needs::Phone, "50 THB cash card", "A 50 THB card; its code comes by mail.", 50'000,
         "card.png", 20, 0, 2},
        {12, Tab::CashCard, Needs::Phone, "150 THB cash card", "A 150 THB card; its code comes by mail.", 140'000,
         "card.png", 5, 0, 2},
        {21, Tab::Phone, Needs::Phone, "100 THB top-up", "100 THB on your phone within a day.", 90'000, "phone.png", 10,
         0, 2},
        {22, Tab::Phone, Needs::PhoneAndAddress, "Wireless earbuds", "Posted to your address.", 300'000, "earbuds.png",
         3, 0, 1},
        {31, Tab::Other, Needs::PhoneAndAddress, "Lucky mug", "A mug with the lucky cat, posted to you.", 60'000,
         "gift.png", 2, 0, 1},
        {32, Tab::Other, Needs::PhoneAndAddress, "Lucky T-shirt", "A T-shirt of the lucky cat, posted to you.", 120'000,
         "gift.png", 0, 0, 1},
    };
}

// An optional plus and 6 to 20 digits with nothing between them: "+123456" passes, "12345" is too
// short and "123-4567" fails on its hyphen.
bool readsAsPhone(const QString& text)
{
    static const QRegularExpression phone(R"(^\+?[0-9]{6,20}$)");
    return phone.match(text).hasMatch();
}

// Its name and description in the player's language.
std::pair<QString, QString> wordsOf(const Exchange::Prize& prize, bool thai)
{
    const auto found = std::ranges::find(prizesInThai, prize.id, &InThai::id);
    if (thai && found != prizesInThai.end())
        return {found->name, found->description};
    return {prize.name, prize.description};
}

// The client has to send tabid and type back with an exchange, where change() compares them with
// the prize.
QJsonObject describe(const Exchange::Prize& prize, bool thai)
{
    const auto [name, description] = wordsOf(prize, thai);
    return {{"id", prize.id},       {"tabid", int(prize.tab)}, {"type", int(prize.needs)}, {"name", name},
            {"descr", description}, {"score", prize.price},    {"img", prize.picture},     {"count", prize.stock}};
}

bool inThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

// In the calendar of the player's language: a Thai player's year is that of the Buddhist era.
QString shownTime(const QDateTime& at, bool thai)
{
    // 5 March 2024 at 14:07 becomes "05/03/2024 14:07", or "05/03/2567 14:07" in Thai.
    const QDate day = at.date();
    return QString("%1/%2/%3 ")
               .arg(day.day(), 2, 10, QChar('0'))
               .arg(day.month(), 2, 10, QChar('0'))
               .arg(day.year() + (thai ? 543 : 0)) +
           at.toString("HH:mm");
}

} // namespace

// Takes a negative amount for points spent and does not check that the player has them; change()
// does so beforehand. Asking for a save is also left to the caller.
void addPoints(Player& player, qint64 amount, const QString& event, const QDateTime& at)
{
    player.score += amount;
    // Ids count on from 1 even when old rows are dropped, so a cursor into the log keeps its
    // meaning.
    const qint64 id = player.extras[nextScoreId].toInteger(1);
    player.extras[nextScoreId] = id + 1;
    QJsonArray rows = player.extras[scoreLogKey].toArray();
    // A negative number brings its own minus sign, so only a gain needs the plus: "+500", "-2000".
    // The time is stored as text, in the calendar of the player's language at that moment.
    rows.append(QJsonObject{{"id", id},
                            {"event", event},
                            {"amount", (amount > 0 ? "+" : "") + QString::number(amount)},
                            {"time", shownTime(at, inThai(player))},
                            {"ts", at.toSecsSinceEpoch()}});
    while (rows.size() > keptScoreRows)
        rows.removeFirst();
    player.extras[scoreLogKey] = rows;
}

Exchange::Exchange(Server& server) : m_server(server), m_prizes(catalogue())
{
    server.web.publish("exg/coins.png", drawEmblem(Emblem::Coins));
    server.web.publish("exg/card.png", drawEmblem(Emblem::CashCard));
    server.web.publish("exg/phone.png", drawEmblem(Emblem::Phone));
    server.web.publish("exg/earbuds.png", drawEmblem(Emblem::Earbuds));
    server.web.publish("exg/gift.png", drawEmblem(Emblem::Gift));

    Hall& hall = server.hall;
    hall.onAction("exchange.getList", [this](const Request& request) {
        QJsonArray groups;
        // A tab without prizes is still sent, with an empty list.
        for (const Tab tab : {Tab::Chips, Tab::CashCard, Tab::Phone, Tab::Other}) {
            QJsonArray list;
            for (const Prize& prize : m_prizes) {
                if (prize.tab == tab)
                    list.append(describe(prize, inThai(request.player)));
            }
            groups.append(QJsonObject{{"tabid", int(tab)}, {"list", list}});
        }
        request.reply(groups);
    });
    hall.onAction("exchange.getExplain", [](const Request& request) {
        const bool thai = inThai(request.player);
        request.reply(QJsonObject{{"explain", thai ? explainInThai : explain}, {"rule", thai ? ruleInThai : rule}});
    });
    hall.onAction("exchange.log", [this](const Request& request) { records(request); });
    hall.onAction("user.getScoreLog", [this](const Request& request) { scoreLog(request); });
    hall.onAction("exchange.change", [this](const Request& request) { change(request); });
}

void Exchange::change(const Request& request)
{
    // Up to and including the limit check nothing is changed, so a refused exchange costs neither
    // points nor stock. The order of the checks decides which code the client gets when several
    // would fail.
    Player& player = request.player;
    const Query& query = request.query;
    // A missing id becomes -1, which no prize has.
    const auto found = std::ranges::find(m_prizes, query.integer("id").value_or(-1), &Prize::id);
    if (found == m_prizes.end())
        return request.refuse(unknownGoods);
    Prize& prize = *found;
    // A missing value compares unequal as well, so it is refused too.
    if (query.integer("tabid") != int(prize.tab) || query.integer("type") != int(prize.needs))
        return request.refuse(wrongGoods);
    const QString mobile = query.value("mobile");
    const bool hasPhone = readsAsPhone(mobile);
    const bool hasAddress = !query.value("address").trimmed().isEmpty() && !query.value("uname").trimmed().isEmpty();
    // A prize that needs nothing passes whatever the contact fields hold.
    if ((prize.needs == Needs::Phone && !hasPhone) ||
        (prize.needs == Needs::PhoneAndAddress && !(hasPhone && hasAddress)))
        return request.refuse(badContact);
    if (player.score < prize.price)
        return request.refuse(notEnoughPoints);
    if (prize.stock <= 0)
        return request.refuse(soldOut);
    QJsonArray taken = player.extras[exchangedKey].toArray();
    // Counted in the player's own records. With a limit of 2 and two records the next try is
    // refused; a limit of 0 means none.
    const auto timesTaken =
        std::ranges::count_if(taken, [&](const QJsonValue& record) { return record["id"].toInt() == prize.id; });
    if (prize.limit > 0 && timesTaken >= prize.limit)
        return request.replyWhole({{"code", limitReached}, {"msg", ""}, {"data", QJsonObject{{"limit", prize.limit}}}});

    const QDateTime now = m_server.clock.wallTime();
    --prize.stock;
    const auto [name, description] = wordsOf(prize, inThai(player));
    addPoints(player, -prize.price, (inThai(player) ? "แลก " : "Redeemed ") + name, now);
    taken.append(QJsonObject{{"id", prize.id},
                             {"name", name},
                             {"descr", description},
                             {"ctime", shownTime(now, inThai(player))},
                             {"timeStamp", now.toSecsSinceEpoch()}});
    while (taken.size() > keptExchanges)
        taken.removeFirst();
    player.extras[exchangedKey] = taken;
    m_ledger.push_back({player.uid, prize.id, prize.price, now});
    // A grant of chips tells the client through the account's hook. Other prizes change only the
    // points, which no transfer reports, so the broadcast is sent here.
    if (prize.chips > 0)
        m_server.accounts.grant(player, prize.chips);
    else
        player.send(hallBroadcast(HallEvent::BalanceChanged));
    // Needed for the prizes without chips; after a grant the hook has already asked for the save,
    // and a second call adds nothing.
    m_server.accounts.saveSoon();
    if (m_replyDelay <= Millis(0))
        return request.reply();
    // The exchange is done by now and only the answer waits. The timer keeps copies and the uid,
    // since the request itself may be gone when it fires, and looks the player up again then.
    m_server.clock.after(
        this, m_replyDelay,
        [this, uid = player.uid, cmd = request.cmd, query = request.query, enveloped = request.enveloped] {
            if (Player* owed = m_server.accounts.find(uid))
                Request{*owed, cmd, query, enveloped}.reply();
        });
}

void Exchange::scoreLog(const Request& request) const
{
    // Newest first; a cursor names the oldest row sent so far, and 0 starts from the newest.
    const qint64 before = request.query.integer("minid").value_or(0);
    const QJsonArray rows = request.player.extras[scoreLogKey].toArray();
    QJsonArray page;
    qint64 oldest = 0;
    for (qsizetype i = rows.size() - 1; i >= 0 && page.size() < pageRows; --i) {
        const QJsonValue row = rows[i];
        const qint64 id = row["id"].toInteger();
        // A reply whose minid is 31 is followed up by asking with minid 31, which gives the rows
        // from 30 down.
        if (before > 0 && id >= before)
            continue;
        page.append(QJsonArray{row["event"], row["amount"], row["time"], row["ts"]});
        oldest = id;
    }
    // An empty page answers with minid 0.
    request.reply(QJsonObject{{"list", page}, {"minid", oldest}});
}

void Exchange::records(const Request& request) const
{
    // A request without a type gets the player's own records.
    const bool own = request.query.integer("type").value_or(1) == 1;
    QJsonArray list;
    if (own) {
        const QJsonArray taken = request.player.extras[exchangedKey].toArray();
        // change() appends at the end, so reading backwards gives the newest first.
        for (qsizetype i = taken.size() - 1; i >= 0 && list.size() < listedExchanges; --i)
            list.append(taken[i]);
        return request.reply(list);
    }
    // Everybody's, newest first, by nick in place of the description, each prize named in the reader's language.
    const bool thai = inThai(request.player);
    std::vector<std::pair<qint64, QJsonObject>> all;
    for (const Player* player : m_server.accounts.people()) {
        for (const QJsonValue record : player->extras[exchangedKey].toArray()) {
            // A copy, so the player's saved record keeps its description and its name.
            QJsonObject shown = record.toObject();
            shown.remove("descr");
            // A prize that is not in the catalogue keeps the name stored at the exchange.
            if (const auto prize = std::ranges::find(m_prizes, shown["id"].toInt(), &Prize::id);
                prize != m_prizes.end())
                shown["name"] = wordsOf(*prize, thai).first;
            shown["nick"] = player->nick;
            all.emplace_back(shown["timeStamp"].toInteger(), shown);
        }
    }
    // All records are gathered and sorted before the cut to 50, since the newest may be anybody's.
    // Those of the same second keep the order in which they were gathered: people by uid, and each
    // one's records oldest first.
    std::ranges::stable_sort(all, std::greater(), &std::pair<qint64, QJsonObject>::first);
    for (const auto& [at, record] : all) {
        if (list.size() >= listedExchanges)
            break;
        list.append(record);
    }
    request.reply(list);
}

} // namespace quorvel::server
