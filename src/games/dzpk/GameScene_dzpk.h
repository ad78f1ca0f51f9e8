// The nine-seat hold'em table. It shows only what the server broadcasts and sends the player's choices; the server
// deals, judges the hands and moves the turn. The scene holds no state of the game: it hands each message to its
// parts (the seats, the hole cards, the board, the payout, the bars and the buy-in) in the order the table draws it.
#pragma once

#include "games/dzpk/Bars.h"
#include "games/dzpk/Board.h"
#include "games/dzpk/BuyIn.h"
#include "games/dzpk/DataProcessMgrDZPK.h"
#include "games/dzpk/HoleCards.h"
#include "games/dzpk/Payout.h"
#include "games/dzpk/Seats.h"
#include "table/ChatLayer.h"
#include "table/GameSceneBase.h"

namespace quorvel::dzpk {

// The tag of the timer that clears the table after a hand.
inline constexpr int resetTag = 0x5e7;

class GameScene_dzpk : public GameSceneBase {
public:
    explicit GameScene_dzpk(Services& services);

    // --- From the adapter

    // A second snapshot, after a reconnection or a change of table, replaces the first entirely.
    void onLoginSucc(const Snapshot& snapshot);
    void playerEnter(const PlayerInfo& player);
    void onSocketSitDown(const SitResult& sat);
    void standUp(const StandUpRecord& stood);
    void onSocketOfflineIcon(Uid uid, int flag);
    void updateUserVip(const MoneyChange& change);
    void autoExchangeChips(const TopUp& topUp);
    void onSocketStart(const Start& start);
    void onSocketOperation(const BetRecord& bet);
    void onSocketGiveUp(const GiveUp& fold);
    void onSendPublicCards(const StreetCards& street);
    void onSocketGameEnd(const GameResult& result);
    void onSocketPreOperation(int type) { m_bars.onSocketPreOperation(type); }
    using GameSceneBase::onSocketSelfExit;
    using GameSceneBase::openQuickShop;

    // --- For the menu, the back key and other screens

    void SendExit() override { m_processer.SendExit(); }
    void SendChangeTable() override { m_processer.SendChangeTable(); }
    void SendZhanQi() override { m_processer.SendZhanQi(); }
    ChatPanel* chatPanel() const override { return m_chatLayer.get(); }

    // --- What the table shows, for tests

    const Seats& seats() const { return m_seats; }
    bool hasJoined() const { return m_seats.hasJoined(); }
    int getViewIdBySeatId(Seat seat) const { return m_seats.viewOf(seat); }
    const std::vector<PlayerInfo>& players() const { return m_seats.players(); }
    std::optional<Seat> mySeat() const { return m_seats.mySeat(); }
    Own getMyselfStatus() const { return m_seats.own(); }
    TableStatus getGameStatus() const { return m_seats.status(); }
    Chips potShown() const { return m_payout.potShown(); }
    BarState barState() const { return m_bars.state(); }
    const PlayerBase& seatAtView(int view) const { return m_seats.at(view); }
    int holeCardsAt(int view) const { return m_holeCards.countAt(view); }
    const HoleCards& holeCards() const { return m_holeCards; }
    bool isPreOperating() const { return m_bars.isPreOperating(); }
    // A hand has ended and its table is not cleared yet.
    bool isClearing() const { return layout().hasActions(resetTag); }

private:
    PlayerInfo* getUserInfoByUid(Uid uid) override { return m_seats.byUid(uid); }
    void Chat(const ChatLine& line) override;
    void ChatImage(const ChatLine& line) override;
    void ChatVipImage(const ChatLine& line) override;
    void ChatImageface(Uid from, int prop, Uid to, Chips money) override;
    void addFriend(Uid from, Uid to, Chips cost) override;
    void reqMoneyChange() override { m_processer.reqMoneyChange(); }

    // Seats and players (GameScene_dzpk.cpp).
    Node addLayer(int z) const;
    void createView();
    // The seat of a seated uid's widget, for the chat.
    PlayerBase* widgetOf(Uid uid) const;
    Point seatPosOf(const PlayerInfo& player) const { return m_seats.seatPos(m_seats.viewOf(*player.seatId)); }
    void sitSucceed(const PlayerInfo& player);

    // The hand (GameSceneHand.cpp).
    // The start's last step, once the cards are dealt.
    void onDealt(const Start& start);
    void highlightBestFive(const GameResult& result, Uid uid);
    void showHandTypes(const GameResult& result);
    // Whatever the last hand left, and its drawings still running.
    void resetData();

    // Layers, bottom first.
    Node m_deskLayer = addLayer(1);
    Node m_cardLayer = addLayer(2);
    Node m_roleLayer = addLayer(3);
    Node m_choiceLayer = addLayer(4);
    Node m_operateLayer = addLayer(7);
    // Whatever a hand's animations have in flight, and their timers: a reset or a start ends them all.
    Node m_flights = m_roleLayer.add<Node>();

    DataProcessMgrDZPK m_processer;
    Seats m_seats;
    HoleCards m_holeCards{services(), m_seats, m_cardLayer, m_roleLayer};
    Board m_board{services(), m_deskLayer, m_roleLayer};
    Payout m_payout;
    Bars m_bars{services(), m_seats, m_processer, m_operateLayer, m_choiceLayer};
    BuyIn m_buyIn;
    Weak<ChatLayer> m_chatLayer;
};

} // namespace quorvel::dzpk
