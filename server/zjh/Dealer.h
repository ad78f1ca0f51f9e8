// A three-card table: seats people and bots, plays hand after hand, and keeps to the pace of the client's animations.
#pragma once

#include "server/Seats.h"
#include "server/Table.h"
#include "server/zjh/Bot.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::server::zjh {

namespace pb = PrivateConfig_pb;

struct HouseStyle {
    // Variant and base are the room's.
    Rules rules;
    // They take the last seats, so the first person gets seat 0 unless there are five.
    int bots = seatCount - 1;
    // Whether bots chat, throw props, and come and go.
    bool lively = true;
    std::function<Move(const Betting&, Chips purse, Random&)> strategy = chooseMove;
};

class Dealer : public Table {
public:
    explicit Dealer(const TableSetup& setup, HouseStyle style = {});

    // Null between hands.
    const Betting* hand() const { return m_hand ? &*m_hand : nullptr; }
    const std::array<Player*, seatCount>& seats() const { return m_seats; }
    int handsSettled() const { return m_handsSettled; }

private:
    void onJoin(Player& player, Arrival arrival) override;
    void onLeave(Player& player) override;
    bool onPacket(Player& player, const Packet& packet) override;
    void onClose() override;

    // Seats (DealerSeats.cpp).
    int seatOf(const Player* player) const { return m_seats.seatOf(player); }
    int freeSeat() const { return m_seats.freeSeat(); }
    bool canAnte(const Player& player) const { return player.money() >= m_style.rules.base; }
    Player& seatBot(int seat);
    void sit(Player& player);
    void standUp(Player& player);
    void vacate(Player& player);
    void reseat();
    void seatTheQueue();
    pb::UserBasePB describe(const Player& player) const;
    pb::UserLoginTableSuccessPB snapshotFor(const Player& player, Arrival arrival) const;

    // The hand (DealerHand.cpp).
    void startSoon();
    void start();
    void play(Player& player, const Move& move);
    void bet(int seat, int multiple);
    void fold(int seat);
    void see(int seat);
    void compare(int seat, int target);
    void exchange(int seat, int position);
    void offerAllIn();
    void proceed(Millis animation);
    void awaitBot(Millis pause);
    void settle();
    void offerSharing(Player& winner, int seat, Chips won);
    template <class Message>
    void broadcastShowingOwner(Command cmd, Message message, int seat) const;

    HouseStyle m_style;
    Seats<seatCount> m_seats{};
    std::deque<Player*> m_queue;
    int m_dealerSeat = noSeat;
    int m_handsSettled = 0;

    struct Streak {
        int hands = 0;
        Chips won = 0;
    };
    std::map<Uid, Streak> m_streaks;

    std::optional<Betting> m_hand;
    int m_dealtCount = 0;
    bool m_allInOffered = false;
    Timer m_wildCardDue;
    // The one thing that the table waits for: a start, a bot, a time-out, a settlement or the reseating.
    Timer m_next;
    // When the clients' animations end, and when the turn does.
    Millis m_calmAt{0};
    Millis m_turnEndsAt{0};
};

// The module that opens the three variants' rooms.
struct Game {
    explicit Game(Server& server);
};

} // namespace quorvel::server::zjh
