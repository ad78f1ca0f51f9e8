// The nine-seat hold'em table. It shows only what the server broadcasts and sends the player's choices; the server
// deals, judges the hands and moves the turn. The own seat is always drawn at the bottom centre.
#pragma once

#include "games/dzpk/DataProcessMgrDZPK.h"
#include "games/dzpk/PlayerBase.h"
#include "games/dzpk/RaiseLayer.h"
#include "games/dzpk/TableCfg.h"
#include "table/CardSprite.h"
#include "table/ChatLayer.h"
#include "table/GameSceneBase.h"

namespace quorvel::dzpk {

// The tag of the timer that clears the table after a hand.
inline constexpr int resetTag = 0x5e7;
// The own cards lie above the own seat's plate, with the hand type above them.
inline constexpr int ownCardDepth = 25;

class GameScene_dzpk : public GameSceneBase {
public:
    explicit GameScene_dzpk(Services& services);

    // The snapshot has come.
    bool hasJoined() const { return m_joined; }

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
    void onSocketPreOperation(int type);
    using GameSceneBase::onSocketSelfExit;
    using GameSceneBase::openQuickShop;

    // --- For the menu, the back key and other screens

    void SendExit() override { m_processer.SendExit(); }
    void SendChangeTable() override { m_processer.SendChangeTable(); }
    void SendZhanQi() override { m_processer.SendZhanQi(); }
    ChatPanel* chatPanel() const override { return m_chatLayer.get(); }

    // --- What the table shows, for tests and the view's own members

    int getViewIdBySeatId(Seat seat) const { return m_ring.viewOf(seat); }
    Seat getSeatIdByViewId(int view) const { return m_ring.seatAt(view); }
    const PlayerInfo* getUserInfoBySeat(Seat seat) const;
    const std::vector<PlayerInfo>& players() const { return m_PlayerList; }
    std::optional<Seat> mySeat() const { return mySeatID; }
    Own getMyselfStatus() const { return myselfStatus; }
    TableStatus getGameStatus() const { return gameStatus; }
    Chips potShown() const;
    BarState barState() const;
    const PlayerBase& seatAtView(int view) const { return *playerInfoList[view]; }
    int holeCardsAt(int view) const { return int(m_CardSprite[view].size()); }
    bool isPreOperating() const;
    // A hand has ended and its table is not cleared yet.
    bool isClearing() const { return layout().hasActions(resetTag); }

private:
    PlayerInfo* getUserInfoByUid(Uid uid) override;
    void Chat(const ChatLine& line) override;
    void ChatImage(const ChatLine& line) override;
    void ChatVipImage(const ChatLine& line) override;
    void ChatImageface(Uid from, int prop, Uid to, Chips money) override;
    void addFriend(Uid from, Uid to, Chips cost) override;
    void reqMoneyChange() override { m_processer.reqMoneyChange(); }

    // Seats and players (GameScene_dzpk.cpp).
    void createView();
    void initSeat();
    void createPlayerBase(int view);
    // Seats on the left half lie above their lower neighbours, whose heads their plates reach.
    int seatDepth(int view) const;
    PlayerInfo& putPlayer(const PlayerInfo& player);
    bool isSelf(Uid uid) const;
    bool isSeated() const { return mySeatID.has_value(); }
    bool isOwnView(int view) const { return view == TableCfg::MY_VIEW_ID && isSeated(); }
    void setPlayerView(int view, PlayerInfo player);
    void enterRoomSucc(const OwnCards& own, std::chrono::seconds leftTime);
    void sitSucceed(const PlayerInfo& player);
    void sitFail(int result, Seat seat);
    void openBuyIn(Seat seat);
    void resetShowView();
    void clearTable();
    void updateSeatView();
    void updatePlayerView();
    void updateDeskInfo();
    void updateUserMoney(Seat seat, Chips money);
    void updateCardType(int view, int type);
    void updateLight(Point target);
    void setDealTipPos(Callback callback);
    void setBetPlate(int view, Chips amount);
    Point seatPos(int view) const;
    Point chipBgPos(int view) const;
    static Point cardTypePos(int view);
    CardSprite createCard(Card card) const;
    void addBackCards(int view);

    // The hand (GameSceneHand.cpp).
    void startTurn(std::optional<Seat> seat, Millis time, bool clearsTag, bool playsCue);
    void betAct(int view, Chips amount, Callback then = {});
    void sendHandCardAct(const OwnCards& own, Callback then);
    void recoverChips(Callback then);
    void layFlop(const std::vector<Card>& cards, Callback then);
    void layCard(int slot, Card card, Callback then);
    void layMissingCards(const std::vector<Card>& cards, Callback then);
    void layFrom(const std::vector<Card>& cards, int slot, Callback then);
    void showHandCards(const GameResult& result, Callback then);
    void payout(std::vector<PotPayout> plan, bool showdown, std::shared_ptr<const GameResult> result);
    void highlightBestFive(const GameResult& result, Uid uid, std::optional<Seat> seat);
    void WinGoldAnimation(const PoolUser& paid, Callback then);
    void payOutAct(Chips amount, int view, Callback then);
    Point winLabelStart(int view) const;
    void resetData();
    void updatePlayerStatus(int view, int status);
    void resetPlayerStatus();
    void vibrate() const;

    // Action and pre-action bars (GameSceneBars.cpp).
    void createOperateBtns();
    void updateOperationBtn();
    void onRaise();
    void onConfirm();
    void submitRaise(Chips amount) const;
    void onLateTurn(PlayerBase& seat);

    DataProcessMgrDZPK m_processer;
    SeatRing m_ring = holdemSeats;
    bool m_joined = false;

    std::optional<Seat> mySeatID;
    Own myselfStatus = Own::Standing;
    TableStatus gameStatus = TableStatus::None;
    bool isPartake = false;
    std::optional<Seat> curPlayerId;
    std::optional<Seat> bankSeat;
    Chips base = 0;
    Chips betTotal = 0;
    Chips balanceBet = 0;
    Chips myBetCount = 0;
    SelfOperate limits;
    Chips limitMin = 0;
    Chips limitMax = 0;
    Millis BET_TIMEOUT{0};
    int winPlayerViewId = 0;
    // A hand has started and its hole cards are not yet on their way.
    bool m_dealPending = false;
    std::vector<PlayerInfo> m_PlayerList;
    std::array<Chips, TableCfg::viewCount> betData{};

    // Layers, bottom first.
    Node m_deskLayer;
    Node m_cardLayer;
    Node m_roleLayer;
    Node m_choiceLayer;
    Node m_operateLayer;
    // Whatever a hand's animations have in flight, and their timers: a reset or a start ends them all.
    Node m_flights;

    std::array<Weak<PlayerBase>, TableCfg::viewCount + 1> playerInfoList;
    std::array<Node, TableCfg::viewCount + 1> seatBtns;
    std::array<Node, TableCfg::viewCount + 1> chipBg;
    std::array<Node, TableCfg::viewCount + 1> cardTypeBg;
    std::array<std::vector<CardSprite>, TableCfg::viewCount + 1> m_CardSprite;
    std::vector<CardSprite> pubCardSp;
    Node m_centreCardType;
    Picture m_dealTip;
    Picture m_light;
    Label m_potLabel;
    Node m_potPlate;

    std::map<ActionButton, Button> operateBtns;
    std::map<PreAction, Button> preOperateBtns;
    std::optional<PreAction> m_selectedPreAction;
    Weak<RaiseLayer> raiseLayer;
    Weak<ChatLayer> m_chatLayer;
};

} // namespace quorvel::dzpk
