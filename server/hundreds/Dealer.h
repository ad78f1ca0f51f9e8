// The Hundreds table: one banker against four plots, hand after hand.
// Dealer.cpp runs the hands, DealerPlaces.cpp the seats and the bank, DealerTalk.cpp the chat and the lists.
#pragma once

#include "server/hundreds/Book.h"
#include "server/hundreds/Crowd.h"
#include "server/hundreds/Game.h"
#include "wire/Hundreds.pb.h"

namespace quorvel::server::hundreds {

class Dealer : public Table {
public:
    Dealer(const TableSetup& setup, Game& game);

    // What anybody at the table may ask for. What is not allowed is answered by an error report.
    void bet(Player& player, int plot, Chips amount);
    void sit(Player& player, int seat);
    void stand(Player& player);
    void applyForBank(Player& player);
    void withdrawFromBank(Player& player);
    void giveRedPacket(Player& sender);

    Hundreds_pb::HUNDS_TABLE_STATUS phase() const { return m_phase; }
    const Book& book() const { return m_book; }
    // Null while the system dealer banks.
    Player* banker() const { return m_banker; }
    Chips bankerMoney() const { return m_banker ? m_banker->money() : terms::systemDealerChips; }
    const std::deque<Player*>& bankQueue() const { return m_queue; }
    // -1 standing, 0 the banker, or 1 to 6.
    int seatOf(const Player& player) const;
    std::vector<int> freeSeats() const;

private:
    friend class Crowd;
    using Results = std::map<Uid, Result>;
    using Buttons = google::protobuf::RepeatedPtrField<Hundreds_pb::SelectBetStatus>;
    using Hands = google::protobuf::RepeatedPtrField<Hundreds_pb::GameEndCardsPB>;

    void onJoin(Player& player, Arrival arrival) override;
    void onLeave(Player& player) override;
    bool onPacket(Player& player, const Packet& packet) override;
    std::optional<Refusal> leaveRefusal(const Player& player) const override;
    void onPresenceChanged(Player&, bool) override {}
    void onClose() override;
    Chips spareChips(const Player& player) const override;
    void relayChat(Player& sender, const PrivateConfig_pb::UserChatPB& chat) override;

    void enter(Hundreds_pb::HUNDS_TABLE_STATUS phase, Millis length, void (Dealer::*next)());
    void announce(std::chrono::seconds lefttime) const;
    void getReady();
    void deal();
    void openBets();
    void announcePool();
    void settle();
    Results payOut();
    Hundreds_pb::GameEndCommonSettlePB commonSettlement(const Results& results);
    int secondsLeft() const;

    void changeBanker();
    bool bankerRetires();
    Player* nextBanker();

    void sendBankList(const Player& player) const;
    void sendStandingList(const Player& player, int page, int count) const;
    void sendTrend(const Player& player) const;
    void sendPool(const Player& player) const;
    void announceMoney(const Player& player) const;
    std::vector<const Player*> standing() const;

    // Null stands for the system dealer.
    Hundreds_pb::UserBasePB describe(const Player* player) const;
    Buttons buttonsOf(const Player& player) const;
    // Until the settlement only the first card of each is shown.
    Hands hands() const;

    Game& m_game;
    Hundreds_pb::HUNDS_TABLE_STATUS m_phase = Hundreds_pb::GAME_STATE_IDLE_ROUND;
    Millis m_phaseEnd{0};
    Lifetime m_phaseTimers{this};
    std::optional<Showdown> m_showdown;
    Book m_book;
    Chips m_announcedPool = 0;
    // Newest first: the plots that won.
    std::deque<std::array<bool, plotCount>> m_trend;

    std::array<Player*, terms::seatCount> m_seats{};
    Player* m_banker = nullptr;
    int m_handsAsBanker = 0;
    bool m_bankerResigned = false;
    std::deque<Player*> m_queue;

    Crowd m_crowd;
};

} // namespace quorvel::server::hundreds
