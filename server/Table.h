// What every table does, whatever its game: who is present, the chips it holds, chat, props and friend requests.
// A game's dealer derives from it and is made by the factory that it gave to Rooms.
#pragma once

#include "base/Clock.h"
#include "server/Deck.h"
#include "server/Player.h"
#include "server/Room.h"
#include "server/Statistics.h"
#include "wire/Message.h"

#include <span>

namespace PrivateConfig_pb {
class UserChatPB;
}

namespace quorvel::server {

class Server;

enum class ChatKind { Text, Face, Phrase, Voice, Prop, RedPacket, VipFace };

enum class Arrival {
    Entry,
    ChangeOfTable,
    // Already at the table, and signed in again after a drop: only the snapshot is due.
    Return,
};

struct Refusal {
    int code = 0;
    std::vector<qint64> values;
};

struct TableSetup {
    Server& server;
    const Room& room;
    int id;
};

// A table is opened for a person and closed once the last person has gone; its timers end then. The constructor is
// the place to seat bots.
class Table : public Lifetime {
public:
    static constexpr Chips friendRequestFee = 1000;
    // How long the place of somebody who has dropped is kept.
    static constexpr Millis awayLimit = 60s;

    explicit Table(const TableSetup& setup);
    virtual ~Table() = default;

    int id() const { return m_id; }
    const Room& room() const { return m_room; }
    // People and bots, seated or standing, in the order of their arrival.
    const std::vector<Player*>& players() const { return m_players; }
    bool hasPeople() const;
    Chips chipsHeld() const { return m_chips.money(); }
    // Whether another person may be sent here.
    virtual bool hasRoom() const { return true; }

    // Called by the hall and the rooms.
    void join(Player& player, Arrival arrival);
    void handle(Player& player, const Packet& packet);
    // Takes the player off the table unless the game refuses. Tells the player nothing.
    std::optional<Refusal> leave(Player& player);
    void drop(Player& player);
    void rejoin(Player& player);
    void close();

protected:
    // A person has been added to `players()`. Send 5100 and the snapshot, and tell the others.
    virtual void onJoin(Player& player, Arrival arrival) = 0;
    // The player has been taken out of `players()`: fold the hand, pay the stack back, and tell the others.
    virtual void onLeave(Player& player) = 0;
    // Sees every packet first. Return false to leave it to the shared handling: leaving, change of table, chat, friend
    // requests and the money refresh 11012.
    virtual bool onPacket(Player& player, const Packet& packet) = 0;
    virtual std::optional<Refusal> leaveRefusal(const Player&) const { return {}; }
    // Tells the others on 5107.
    virtual void onPresenceChanged(Player& player, bool online);
    // The server stops or the last person has gone: hand back what lies on the table. The rest falls to the house.
    virtual void onClose() {}
    // What may be spent on props and friend requests.
    virtual Chips spareChips(const Player& player) const { return player.money(); }
    // Passes on a line that has been checked and paid for, on 10020.
    virtual void relayChat(Player& sender, const PrivateConfig_pb::UserChatPB& chat);

    Server& server() const { return m_server; }
    Clock& clock() const;
    Random& random() const;
    Deck newDeck() const;

    // Brings an idle bot with chips within the range. It does not pass through `onJoin`: seat and announce it yourself.
    Player& addBot(Chips least, Chips most);
    // Takes a bot or a person off the table, through `onLeave`. A person is sent back to the lobby by 11005.
    void dismiss(Player& player);
    Player* findPlayer(Uid uid) const;

    void broadcast(Command cmd, const WireMessage& message, const Player* except = nullptr) const;
    void refuse(const Player& player, int code, const std::vector<qint64>& values = {}) const;
    // The 5100 of a game that sends a snapshot of its own after it.
    void sendJoinReply(const Player& player, Arrival arrival) const;
    // As if the player had sent it: the way for a bot to chat or to throw a prop.
    void say(Player& sender, ChatKind kind, int number, const QString& text = {}, Uid target = 0);
    // Now and then, `percent` in a hundred calls, a seated bot throws a prop at another, makes a face or says a phrase.
    void chatter(std::span<Player* const> seats, int percent);

    // The fields that every game's record of a player shares.
    template <class Record>
    static void describeBase(Record& user, const Player& player, int seat)
    {
        user.set_uid(player.uid);
        user.set_money(player.money());
        user.set_wintimes(player.winTimes);
        user.set_playtimes(player.playTimes);
        user.set_offline(!player.isOnline());
        user.set_nickname(toWire(player.nick));
        user.set_fid(toWire(player.fid));
        user.set_sign(toWire(player.sign));
        user.set_seatid(seat);
        user.set_sex(player.sex);
        user.set_level(player.vipLevel);
        user.set_valid(player.isVip());
        user.set_freemagic(player.freeProps);
        user.set_sviplevel(player.svipLevel);
    }

    // Adds a settled hand to the player's records.
    void recordHand(Player& player, const HandOutcome& outcome);

    // Chips come to the table from a player (false when there are too few) or from the house, and go back.
    bool take(Purse& from, Chips amount);
    void pay(Purse& to, Chips amount);
    Purse& house() const;

private:
    void remove(Player& player);
    void chat(Player& sender, const PrivateConfig_pb::UserChatPB& chat);
    bool payForProp(Player& sender);
    void requestFriend(Player& sender, Uid target);
    void answerFriend(Player& asked, Uid requester, bool accepted);
    void refreshMoney(const Player& player) const;

    Server& m_server;
    const Room& m_room;
    int m_id;
    std::vector<Player*> m_players;
    std::map<Uid, Timer> m_away;
    // The requester and the player asked.
    std::set<std::pair<Uid, Uid>> m_friendRequests;
    Purse m_chips;
};

} // namespace quorvel::server
