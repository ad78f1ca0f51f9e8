// A hold'em table: buy-ins, seats, people and bots, and no-limit hands at the pace of the client's animations.
#pragma once

#include "server/Seats.h"
#include "server/Table.h"
#include "server/dzpk/Bot.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::server::dzpk {

namespace pb = TexasHoldem_pb;

struct HouseStyle {
    // Bots sit around the whole table, every other seat first (`botSeats`), as a live room fills.
    int bots = 4;
    // Whether bots chat, throw props, and come and go.
    bool lively = true;
    std::chrono::seconds turnTime = 15s;
    std::function<Move(const Hand&, Random&)> strategy = chooseMove;
};

// The order in which bots take free seats: spread, so that whichever seat a person takes, they sit all around.
constexpr std::array<int, seatCount> botSeats{1, 3, 5, 7, 8, 6, 4, 2, 0};

// The buy-in range of a room: its entry minimum up to ten times that.
constexpr Chips buyInRange = 10;

class Dealer : public Table {
public:
    explicit Dealer(const TableSetup& setup, HouseStyle style = {});

    // Null between hands.
    const Hand* hand() const { return m_hand ? &*m_hand : nullptr; }
    const std::array<Player*, seatCount>& seats() const { return m_seats; }
    // The chips that the player has on the table, this hand's bets left out.
    Chips chipsOf(const Player& player) const;
    int handsSettled() const { return m_handsSettled; }
    Chips buyInMin() const { return room().limitMin; }
    Chips buyInMax() const { return room().limitMin * buyInRange; }

    bool hasRoom() const override;

private:
    void onJoin(Player& player, Arrival arrival) override;
    void onLeave(Player& player) override;
    bool onPacket(Player& player, const Packet& packet) override;
    void onClose() override;

    // Seats and chips (DealerSeats.cpp).
    int seatOf(const Player* player) const { return m_seats.seatOf(player); }
    // Whoever sits on the seat, if he was dealt into the hand that runs.
    Player* dealtPlayer(int seat) const;
    const Contestant* contestantOf(const Player& player) const;
    void sit(Player& player, int seat);
    void buyIn(Player& player, Chips amount, bool autoSupply);
    void standUp(Player& player, pb::STANDUPREASON reason);
    void seatBot(int seat);
    void reseat();
    void topUp(Player& player, int seat);
    pb::UserBasePB describe(const Player& player) const;
    pb::UserLoginTableSuccessPB snapshotFor(const Player& player, Arrival arrival) const;
    pb::SelfOPeratePB optionsFor(const Player& player) const;

    // The hand (DealerHand.cpp).
    void startSoon(Millis pause);
    void start();
    void play(int seat, Action action, Chips raise = 0);
    void fold(int seat);
    void preOperate(Player& player, pb::USERPREOPERATE type);
    // Clears the pre-action of the seat that has the turn, and says what it does now.
    std::optional<Move> takePreAction();
    void openStreet();
    void proceed(Millis animation);
    void settle();
    // A message that each receiver gets with his own part filled in.
    template <class Message>
    void sendToEach(Command cmd, const Message& common, const std::function<void(const Player&, Message&)>& fill) const
    {
        for (const Player* player : players()) {
            Message own = common;
            fill(*player, own);
            player->send(cmd, own);
        }
    }

    struct Stake {
        Chips chips = 0;
        // The amount that an automatic top-up brings the chips back to; 0 without it.
        Chips topUpTo = 0;
    };

    HouseStyle m_style;
    Seats<seatCount> m_seats{};
    std::array<Player*, seatCount> m_dealt{};
    std::map<Uid, Stake> m_stakes;
    std::map<int, pb::USERPREOPERATE> m_preActions;
    int m_dealerSeat = noSeat;
    int m_handsSettled = 0;

    std::optional<Hand> m_hand;
    pb::TABLESTATUS m_status = pb::TABLE_STATUS_READY;
    // Board cards that the clients have been shown.
    int m_boardSent = 0;
    // The one thing that the table waits for: a start, a bot, a time-out, or the next hand.
    Timer m_next;
    // When the clients' animations end, and when the turn does.
    Millis m_calmAt{0};
    Millis m_turnEndsAt{0};
};

// The module that opens the hold'em rooms.
struct Game {
    explicit Game(Server& server);
};

} // namespace quorvel::server::dzpk
