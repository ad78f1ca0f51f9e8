// The classic three-card table, and the base of the card-exchange and wild-card tables: it applies each of the
// server's messages to the table's state and tells its members what to draw.
#pragma once

#include "games/zjh/ActionBar.h"
#include "games/zjh/DataProcessMgrZJH.h"
#include "games/zjh/Messages.h"
#include "games/zjh/Pot.h"
#include "games/zjh/TableCards.h"
#include "routes/Share.h"
#include "table/ChatLayer.h"
#include "table/Duel.h"
#include "table/GameSceneBase.h"

namespace quorvel::zjh {

class GameScene_jindian : public GameSceneBase {
public:
    explicit GameScene_jindian(Services& services) : GameScene_jindian(services, Variant::Classic) {}

    const TableState& table() const { return m_table; }
    Variant subgameid() const { return m_subgameid; }
    bool isAnimatingCompare() const { return BiPaiAnimationing; }
    const TableCards& cards() const { return m_cards; }
    // Nothing but at the wild-card table, once the card is named.
    virtual Card wildCard() const { return {}; }

    // --- Requests. The table changes only when the server answers.

    void SendExit() override;
    void SendChangeTable() override;
    void SendZhanQi() override { m_processer.SendZhanQi(); }
    void sendSitDown() const { m_processer.sendSitDown(); }
    // Nothing is sent for more than the own money.
    void SendJiaZhu(Bet bet);
    void SendQiPai();
    void SendKanPan() const { m_processer.sendKanPai(); }
    void SendBiPai(Seat seat) const { m_processer.sendBiPai(seat); }
    // 0 to 2.
    void SendRemandCard(int changeCard) const { m_processer.SendRemandCard(changeCard); }
    void setAllGen(bool ticked) { m_table.allGen = ticked; }
    void ShowChatOnClick(ChatPage page = ChatPage::Faces) const { m_chatLayer->onShow(page); }

    // --- From the adapter

    void onSocketStart(const HandStart& start);
    void onSocketXiaZhu(const BetMade& bet);
    void onSocketKanPai(Seat seat);
    void onSocketKanPaiDan(const ShownHand& hand);
    void onSocketQiPai(const Fold& fold);
    void onSocketBiPai(const Compare& compare);
    void onSocketAutoBiPai(const AllInCompare& allIn);
    void onSocketJieSuan(const Settlement& settlement);
    void reSetData();
    void onSocketAutoSit(int queueNum);
    void onSocketGameEndAutoSit(const SeatsGiven& given);
    void onSocketOfflineIcon(Uid uid, int flag);
    void updateUserVip(const MoneyAndVip& change);
    void onReceiveGameShare(const ShareData& share);
    void showAllCustody(bool enable);
    virtual void onSocketRemandCards(int /*index*/) {}
    virtual void onSocketChangeCardsSuccess(const Exchange&) {}
    virtual void showLaizi(Card) {}

    // --- For the menu, the chat panel and the action bar

    bool isInRunningHand() const override { return m_table.status == Status::Playing; }
    bool hasWildCards() const override { return m_subgameid == Variant::Wild; }
    ChatPanel* chatPanel() const override { return m_chatLayer.get(); }
    bool IsZhan() const override { return m_table.isZhan(); }
    std::vector<PlayerInfo> getRoomPlayer() const override;
    // The own money covers the call.
    bool coversCall() const;
    // The seat widget at a view, if any.
    const Weak<PlayerBase>& seatAt(int view) const { return m_PalyerinfoList[view]; }
    // A variant may keep the see button back.
    virtual bool maySee() const { return true; }

protected:
    GameScene_jindian(Services& services, Variant variant);

    // --- What the variants change

    virtual void setRoomConfigSpecial(const Snapshot&) {}
    virtual void clearSpecialCard() {}
    virtual void openCardCallback(int /*index*/) {}
    // The own cards have come, also after the hand is settled.
    virtual void onOwnCards(const ShownHand&) {}
    // The turn has come to the own seat and no auto-follow bet went.
    virtual void offerOwnTurn() { m_bar.SelfBtnStutas(); }
    // The turn has gone elsewhere, or the hand is over for the own player.
    virtual void withdrawOwnTurn() {}
    // What auto-follow bets after a bet at this multiple.
    virtual Bet autoFollowAfterBet(int multiple) const;
    virtual void enterRoomSucc(const Snapshot& room);

    // --- For the variants

    TableState& state() { return m_table; }
    TableCards& tableCards() { return m_cards; }
    Pot& pot() { return m_pot; }
    ActionBar& bar() { return m_bar; }
    void UpdateUserMoney(Seat seat, Chips money);
    void KanPaiVisivle(int view, bool show, int kind = 0) const;
    void setGreyNode(int view, GreyPart part, CardKind kind) const;
    void unGreyNode(int view, GreyPart part, CardKind kind) const;
    // The ring of the seat on turn, with one pulse when it is the own seat.
    void startTurnRing(std::optional<Seat> seat, Millis time = TurnRing::fullTurn);
    CardSprite createCard(const Node& parent, Card card) const;
    bool isNewcomer() const;
    // After a fold, a compare or an all-in compare: the ring and then the bar.
    void passTurn(std::optional<Seat> next);
    void setStatus(Status status);

private:
    using GameSceneBase::onLoginSucc;
    void onLoginSucc(const PrivateConfig_pb::UserLoginTableSuccessPB& message) override;
    void playerEnter(const PlayerInfo& player) override;
    void SitDown(const PlayerInfo& player) override;
    void StandUp(Seat seat) override;
    void userExit(Uid uid) override;
    void Chat(const ChatLine& line) override;
    void ChatImage(const ChatLine& line) override;
    void ChatVipImage(const ChatLine& line) override;
    void ChatImageface(Uid from, int prop, Uid to, Chips money) override;
    void addFriend(Uid from, Uid to, Chips cost) override;
    PlayerInfo* getUserInfoByUid(Uid uid) override;
    void reqMoneyChange() override { m_processer.reqMoneyChange(); }
    void showRebateRedDot(bool shown) override { m_Widget.find("Button_rebate/imgRedDot").setVisible(shown); }

    // Seats (GameScene_jindian.cpp).
    void initOnClick();
    void createPlayerBases();
    Weak<PlayerBase> createPlayerBase(int view);
    void setRoomConfig(const Snapshot& room);
    void OnSceneStatus();
    void fillSeat(const PlayerInfo& player) const;
    void AllShowViewChange();
    void hideSeat(int view, bool inPicker);
    void setStandUpStutas();
    void placeDealer(bool sliding, Callback then);
    std::vector<int> dealtViews() const { return m_table.dealtViews(); }
    std::vector<int> seatedViews() const;

    // The hand (RoundFlow.cpp).
    void onDealt();
    void onBarAfterTurn(std::optional<Seat> next);
    void ShowNextStutas(std::optional<Seat> loser);
    void AutoNextStutas(const AllInCompare& allIn);
    void throwAway(int view, std::optional<Hand> cards, HandType type);
    void WinGoldAnimation(int view, const Winner& winner, std::optional<std::size_t> pile);
    void AllUesrSeeCard();
    void ClearEffect() const;
    void ClearAllinEffect();
    void afterSettlement();

    Variant m_subgameid;
    TableState m_table;
    Node m_Widget;
    SeatWidgets m_PalyerinfoList;
    TableCards m_cards;
    Pot m_pot;
    ActionBar m_bar;
    Duel m_duel;
    Picture m_SpriteZhuang;
    Weak<ChatLayer> m_chatLayer;
    PerView<Node> m_allinText;
    PerView<Node> m_winMoney;

    Millis m_lefttime{0};
    bool m_dealerKnown = false;
    bool BiPaiAnimationing = false;
    bool SeeCarding = false;
    bool clearTime = false;
    Settlement m_settlement;

    DataProcessMgrZJH m_processer;
};

} // namespace quorvel::zjh
