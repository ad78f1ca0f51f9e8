// The social half of Table: chat, faces, props and friend requests.
#include "server/Server.h"
#include "server/Table.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

namespace quorvel::server {

using namespace PrivateConfig_pb;

namespace {

// Counted in bytes, not letters: a Thai letter takes three in UTF-8, so about 341 of them fit.
constexpr size_t longestLine = 1024;

enum RequestStatus { Delivered = 0, FriendsAlready = 1, TooFewChips = 5 };
enum AnswerType { Accepted = 0, Declined = 5 };

// Serves both the request and its answer, which share these four fields. "From" is the requester
// in either, even when the other player is the one answering.
template <class Message>
Message naming(const Player& requester, const Player& asked)
{
    Message message;
    message.set_fromid(requester.uid);
    message.set_nickname(toWire(requester.nick));
    message.set_friendid(asked.uid);
    message.set_friendname(toWire(asked.nick));
    return message;
}

} // namespace

void Table::chatter(std::span<Player* const> seats, int percent)
{
    // The seat is drawn before the chance, so empty seats and people lower the rate: with 2 bots
    // in 5 seats and `percent` at 20, about 8 calls in 100 lead to something.
    Player* bot = random().pick(seats);
    const Player* target = random().pick(seats);
    if (percent <= 0 || !bot || !bot->isBot || !random().chance(percent))
        return;
    // With another player drawn as target, a prop comes in 35% of cases, and a face or a phrase in
    // 32.5% each. Without one, it is an even choice between face and phrase.
    if (target && target != bot && random().chance(35))
        say(*bot, ChatKind::Prop, random().between(1, 9), {}, target->uid);
    else if (random().chance(50))
        say(*bot, ChatKind::Face, random().between(1, 18));
    else
        say(*bot, ChatKind::Phrase, random().between(1, 10));
}

void Table::say(Player& sender, ChatKind kind, int number, const QString& text, Uid target)
{
    UserChatPB line;
    line.set_chattype(int(kind));
    line.set_chatnum(number);
    line.set_context(toWire(text));
    line.set_atuid(target);
    // Takes the same path as a line from a client, so a bot's prop has to be paid for and its
    // target must be present.
    chat(sender, line);
}

void Table::chat(Player& sender, const UserChatPB& chat)
{
    // The number comes from the wire and may match no kind, hence the range check before anything
    // else. Such lines are dropped without a reply.
    const auto kind = ChatKind(chat.chattype());
    // A red packet costs chips, so a game that has them takes the packet itself.
    if (kind < ChatKind::Text || kind > ChatKind::VipFace || kind == ChatKind::RedPacket ||
        chat.context().size() > longestLine)
        return;
    // A prop needs a target at this table. For other kinds 0 means that the line is for everybody.
    if ((kind == ChatKind::Prop || chat.atuid() != 0) && !findPlayer(chat.atuid()))
        return refuse(sender, CHAT_AT_USER_NOT_EXSIT);
    if (kind == ChatKind::VipFace && !sender.isVip())
        return refuse(sender, USER_VIP_NOT_VALID);
    // Payment is the last check, so a line refused for another reason costs nothing.
    if (kind == ChatKind::Prop && !payForProp(sender))
        return refuse(sender, CHAT_MAGIC_TOO_LESS_MONEY);
    relayChat(sender, chat);
}

bool Table::payForProp(Player& sender)
{
    // Free props are used up first. The fee is measured against spareChips, which a game can set
    // below the balance to protect chips it needs, and only then charged.
    if (sender.freeProps == 0)
        return spareChips(sender) >= m_room.propFee && m_server.accounts.charge(sender, m_room.propFee);
    --sender.freeProps;
    m_server.accounts.saveSoon();
    return true;
}

void Table::relayChat(Player& sender, const UserChatPB& chat)
{
    UserChatBroadPB line;
    line.set_theuid(sender.uid);
    line.set_chattype(chat.chattype());
    line.set_chatnum(chat.chatnum());
    line.set_context(chat.context());
    line.set_atuid(chat.atuid());
    // Read after the payment, so clients see the balance and the free props that are left.
    line.set_money(sender.money());
    line.set_freemagic(sender.freeProps);

    // A line with a target goes to the sender and that player alone. A prop has a target too, but
    // everybody gets to see it thrown.
    const bool isPrivate = chat.atuid() != 0 && ChatKind(chat.chattype()) != ChatKind::Prop;
    for (const Player* player : m_players) {
        if (!isPrivate || player == &sender || player->uid == chat.atuid())
            player->send(CMD::ZJH_SUB_CHAT_BROAD_CMD, line);
    }
}

void Table::requestFriend(Player& sender, Uid target)
{
    Player* asked = findPlayer(target);
    if (!asked || asked == &sender)
        return refuse(sender, CHAT_AT_USER_NOT_EXSIT);

    auto request = naming<ServerAddFriendReqPB>(sender, *asked);
    // The status starts at 0, which is Delivered, and changes only on failure. Friendship and a
    // waiting request are checked before the charge, so neither costs a fee.
    if (sender.friends.contains(target))
        request.set_status(FriendsAlready);
    else if (m_friendRequests.contains({sender.uid, target}))
        // It waits for its answer and has been paid for; a second notice would have the table take the fee again.
        return;
    else if (spareChips(sender) < friendRequestFee || !m_server.accounts.charge(sender, friendRequestFee))
        request.set_status(TooFewChips);
    // A failed request concerns only its sender; a delivered one is shown to the whole table.
    if (request.status() != Delivered)
        return sender.send(CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ, request);

    m_friendRequests.emplace(sender.uid, target);
    broadcast(CMD::ZJH_SUB_SERVER_ADD_FRIEND_REQ, request);
    if (asked->isBot) {
        // A bot accepts after 4 to 7 seconds. The requester is kept by id and looked up again
        // then, because they may have left in the meantime.
        clock().after(this, random().between(4s, 7s),
                      [this, asked, from = sender.uid] { answerFriend(*asked, from, true); });
    }
}

void Table::answerFriend(Player& asked, Uid requester, bool accepted)
{
    Player* sender = findPlayer(requester);
    // The erase stands first so that an answer uses up the request even if the requester has gone.
    // An answer nobody asked for, or a second one, finds no entry and has no effect.
    if (!m_friendRequests.erase({requester, asked.uid}) || !sender)
        return;
    if (accepted) {
        // Friendship is stored on both sides, so requestFriend recognises it whichever of the two
        // asks later.
        sender->friends.insert(asked.uid);
        asked.friends.insert(requester);
        m_server.accounts.saveSoon();
    }
    auto answer = naming<ServerResponseAddFriendPB>(*sender, asked);
    answer.set_type(accepted ? Accepted : Declined);
    broadcast(CMD::ZJH_SUB_SERVER_RESPONSE_ADD_FRIEND, answer);
}

} // namespace quorvel::server
