/*
 * Serves the record of a player, applies changes of nick, signature or sex, and adds the profile
 * fields to the sign-in reply. The constructor registers all of this with the hall and the SignIn
 * module. A change passes through one dispatcher to one handler, which checks the input, alters
 * the Player in place, asks the accounts to save and replies. A change that is turned down still
 * gets an ordinary reply, with the reason in its status and note.
 */
#include "server/Profiles.h"

#include "base/Utf8.h"
#include "server/Heads.h"
#include "server/Props.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "server/Statistics.h"
#include "wire/statusnote.pb.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

enum Status { Changed = 0, Invalid = 1, NoRenameCard = 2 };

constexpr int noSuchPlayer = 404;
constexpr int thailand = 4;
// The codes 1 to 11 without Thailand's 4, which regionOf settles before it comes to this list.
constexpr std::array otherDistricts{1, 3, 5, 6, 7, 8, 9, 10, 11, 2};

QJsonArray bytesOf(const std::vector<Card>& cards)
{
    QJsonArray bytes;
    for (const Card card : cards)
        bytes.append(card.byte());
    return bytes;
}

// Direction controls count among them: one in a name would turn around the text shown after it.
bool hasControlCharacters(const QString& text)
{
    // Other_Control takes in line breaks, tabs and the null character.
    return hasBidiControls(text) ||
           std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

int freeRenamesLeft(const Player& player)
{
    // An account with no stored number still has its starting renames, and a negative number
    // counts as 0.
    return std::max(0, player.extras["freeRenames"].toInt(Profiles::freeRenames));
}

QJsonObject changed(Status status, const QString& note, const QString& key = {}, const QString& value = {})
{
    QJsonObject data{{"status", int(status)}, {"note", note}};
    if (!key.isEmpty())
        data[key] = value;
    return data;
}

} // namespace

Profiles::Profiles(Server& server) : m_server(server)
{
    server.hall.onAction("user.getUserInfo", [this](const Request& request) {
        // A query that yields no id shows the asker their own record.
        const Player* viewed = m_server.accounts.find(request.query.integer("id").value_or(request.player.uid));
        if (!viewed)
            return request.refuse(noSuchPlayer, "No such player");
        request.reply(record(*viewed, request.player));
    });
    server.hall.onAction("user.updateUinfo", [this](const Request& request) { update(request); });

    server.module<SignIn>().replying.listen(this, [](Player& player, QJsonObject& data) {
        const int renames = freeRenamesLeft(player);
        // Rename cards do not count here: once the free renames are gone both fields are 0, even
        // for a player who holds a card.
        data["updateNick"] = int(renames > 0);
        data["free_upnick"] = renames;
        data["region"] = regionOf(player);
        data["signature"] = player.sign;
        // Everything that the local service offers is open to everybody.
        for (const char* name : {"isGoldBusiness", "isThird", "exchange", "exchange_icon", "invite_switch",
                                 "monthsign_switch", "rebate_switch", "svip_switch"})
            data[name] = 1;
    });
}

int Profiles::regionOf(const Player& player)
{
    // A stored choice in range wins. A missing one reads as 0 and falls through to the rules
    // below.
    if (const int chosen = player.extras["region"].toInt(); chosen >= 1 && chosen <= 11)
        return chosen;
    // One character of the Thai block is enough.
    const bool thaiName =
        std::ranges::any_of(player.nick, [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; });
    if (!player.isBot || thaiName)
        return thailand;
    // Only bots without a Thai letter in the nick get here. The uid fixes the district, so it
    // stays the same from call to call: uid 23 gives 23 % 10 = 3, the entry 6.
    return otherDistricts[player.uid % otherDistricts.size()];
}

// The viewer matters for `isFriend` alone, which looks in the viewer's own friend list; the other
// fields describe the viewed player.
QJsonObject Profiles::record(const Player& viewed, const Player& viewer) const
{
    const HandRecords records = recordsOf(viewed, m_server.clock.wallTime());
    return {{"uid", viewed.uid},
            {"nick", viewed.nick},
            {"region", regionOf(viewed)},
            {"gold", viewed.money()},
            {"sex", viewed.sex},
            {"fid", viewed.fid},
            {"signature", viewed.sign},
            {"vip", QJsonObject{{"level", viewed.vipLevel}, {"valid", int(viewed.isVip())}}},
            {"svip", QJsonObject{{"level", viewed.svipLevel}}},
            {"playcnt", viewed.playTimes},
            {"wincnt", viewed.winTimes},
            {"weekwin", records.weekWin},
            {"roundwinmax", records.roundWinMax},
            {"maxchips", records.maxChips},
            {"winpercent", winPercent(viewed)},
            {"maxcards", bytesOf(records.maxCards)},
            {"texasMaxcards", bytesOf(records.texasMaxCards)},
            {"isFriend", int(viewer.friends.contains(viewed.uid))}};
}

// One request makes one change: with both a nick and a signature in the query, only the nick is
// handled.
void Profiles::update(const Request& request)
{
    if (request.query.has("nick"))
        rename(request);
    else if (request.query.has("signature"))
        sign(request);
    else if (request.query.has("sex"))
        changeSex(request);
    else
        request.fail("Nothing to change");
}

void Profiles::rename(const Request& request)
{
    // The checks come before the payment, since taking a free rename or a card alters the account
    // at once. A nick refused here costs nothing.
    Player& player = request.player;
    const QString nick = request.query.value("nick");
    if (nick.trimmed().isEmpty() || utf8Length(nick) > longestNick || hasControlCharacters(nick))
        return request.reply(changed(Invalid, "A nickname holds 1 to 20 characters."));
    if (nick == player.nick)
        return request.reply(changed(Invalid, "That is your nickname already."));

    // A free rename first, then a rename card.
    if (const int renames = freeRenamesLeft(player); renames > 0)
        player.extras["freeRenames"] = renames - 1;
    else if (!useProp(player, prop::renameCard))
        return request.reply(changed(NoRenameCard, "Changing the nickname takes a rename card. Get one in the shop?"));
    // Reached only after a rename has been paid for. The save that follows covers the payment too,
    // as useProp leaves saving to its caller.
    player.nick = nick;
    m_server.accounts.saveSoon();
    request.reply(changed(Changed, "Your nickname has been changed.", "nick", nick));
}

void Profiles::sign(const Request& request)
{
    Player& player = request.player;
    const QString text = request.query.value("signature");
    // Looser than the check of a nick: a signature may be empty, which clears it, and may hold
    // line breaks.
    if (utf8Length(text) > longestSignature || text.contains(QChar(0)) || hasBidiControls(text))
        return request.reply(changed(Invalid, "A status message holds up to 200 characters."));
    player.sign = text;
    m_server.accounts.saveSoon();
    request.reply(changed(Changed, "Your status message has been saved.", "signature", text));
}

void Profiles::changeSex(const Request& request)
{
    Player& player = request.player;
    const auto sex = request.query.integer("sex");
    statusnote_pb::notes result;
    // An empty optional equals neither number, so a sex that cannot be read is refused as well.
    if (sex == 1 || sex == 2) {
        player.sex = int(*sex);
        // The new sex is stored first, because the refresh is handed nothing but the player.
        m_server.module<Heads>().refresh(player);
        m_server.accounts.saveSoon();
        result.set_status(Changed);
        result.set_note("Saved.");
    } else {
        result.set_status(Invalid);
        result.set_note("Choose male or female.");
    }
    // An enveloped request gets the two fields as JSON, a bare one the message itself.
    if (request.enveloped)
        request.reply(QJsonObject{{"status", result.status()}, {"note", QString::fromStdString(result.note())}});
    else
        request.reply(result);
}

} // namespace quorvel::server
