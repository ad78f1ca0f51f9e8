// The classic three-card table, and the base of the card-exchange and wild-card tables. The scene makes the table's
// parts and wires them: the adapter's messages, the taps and the requests go to the part that owns them, and the
// scene keeps no state of its own.
#pragma once

#include "games/zjh/ActionBar.h"
#include "games/zjh/DataProcessMgrZJH.h"
#include "games/zjh/Pot.h"
#include "games/zjh/RoundFlow.h"
#include "games/zjh/Seating.h"
#include "games/zjh/Seats.h"
#include "games/zjh/Showdown.h"
#include "games/zjh/TableCards.h"
#include "routes/Share.h"
#include "table/ChatLayer.h"
#include "table/Duel.h"
#include "table/GameSceneBase.h"

namespace quorvel::zjh {

class GameScene_jindian : public GameSceneBase, protected VariantHooks {
public:
    explicit GameScene_jindian(Services& services) : GameScene_jindian(services, Variant::Classic) {}

    const TableState& table() const { return m_state; }
    Variant subgameid() const { return m_subgameid; }
    bool isAnimatingCompare() const { return m_state.comparing; }
    const TableCards& cards() const { return m_cards; }
    using VariantHooks::maySee;
    using VariantHooks::wildCard;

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
    void setAllGen(bool ticked) { m_flow.setAllGen(ticked); }
    void ShowChatOnClick(ChatPage page = ChatPage::Faces) { chat(m_chatLayer).onShow(page); }

    // --- From the adapter

    void onSocketStart(const HandStart& start) { m_flow.onSocketStart(start); }
    void onSocketXiaZhu(const BetMade& bet) { m_flow.onSocketXiaZhu(bet); }
    void onSocketKanPai(Seat seat) { m_flow.onSocketKanPai(seat); }
    void onSocketKanPaiDan(const ShownHand& hand) { m_flow.onSocketKanPaiDan(hand); }
    void onSocketQiPai(const Fold& fold) { m_flow.onSocketQiPai(fold); }
    void onSocketBiPai(const Compare& compare) { m_flow.compares().onSocketBiPai(compare); }
    void onSocketAutoBiPai(const AllInCompare& allIn) { m_flow.compares().onSocketAutoBiPai(allIn); }
    void onSocketJieSuan(const Settlement& settlement) { m_showdown.onSocketJieSuan(settlement); }
    void reSetData() { m_showdown.reSetData(); }
    void onSocketAutoSit(int queueNum) { m_seating.onSocketAutoSit(queueNum); }
    void onSocketGameEndAutoSit(const SeatsGiven& given) { m_seating.onSocketGameEndAutoSit(given); }
    void onSocketOfflineIcon(Uid uid, int flag) const { m_seating.onSocketOfflineIcon(uid, flag); }
    void updateUserVip(const MoneyAndVip& change);
    void onReceiveGameShare(const ShareData& share);
    void showAllCustody(bool enable) { m_seating.showAllCustody(enable); }
    virtual void onSocketRemandCards(int /*index*/) {}
    virtual void onSocketChangeCardsSuccess(const Exchange&) {}
    virtual void showLaizi(Card) {}

    // --- For the menu, the chat panel and the action bar

    bool isInRunningHand() const override { return m_state.status == Status::Playing; }
    bool hasWildCards() const override { return m_subgameid == Variant::Wild; }
    ChatPanel* chatPanel() const override { return m_chatLayer.get(); }
    bool IsZhan() const override { return m_state.isZhan(); }
    std::vector<PlayerInfo> getRoomPlayer() const override;
    // The own money covers the call.
    bool coversCall() const { return m_state.ownMoney() >= m_state.call().amount; }
    // The seat widget at a view, if any.
    const Weak<PlayerBase>& seatAt(int view) const { return m_seats.at(view); }

protected:
    GameScene_jindian(Services& services, Variant variant);

    // --- What the variants change, beyond their hooks

    void offerOwnTurn() override { m_bar.SelfBtnStutas(); }
    Bet autoFollowAfterBet(int multiple) const override;

    // --- For the variants

    TableState& state() { return m_state; }
    TableCards& tableCards() { return m_cards; }
    Pot& pot() { return m_pot; }
    ActionBar& bar() { return m_bar; }
    const Seats& seats() const { return m_seats; }
    Seating& seating() { return m_seating; }
    CardSprite createCard(const Node& parent, Card card) const { return parent.add<CardSprite>(card, wildCard()); }

private:
    using GameSceneBase::onLoginSucc;
    void onLoginSucc(const PrivateConfig_pb::UserLoginTableSuccessPB& message) override;
    void playerEnter(const PlayerInfo& player) override { m_seating.playerEnter(player); }
    void SitDown(const PlayerInfo& player) override { m_seating.SitDown(player); }
    void StandUp(Seat seat) override { m_seating.StandUp(seat); }
    void userExit(Uid uid) override { m_seating.userExit(uid); }
    void Chat(const ChatLine& line) override;
    void ChatImage(const ChatLine& line) override;
    void ChatVipImage(const ChatLine& line) override;
    void ChatImageface(Uid from, int prop, Uid to, Chips money) override;
    void addFriend(Uid from, Uid to, Chips cost) override;
    PlayerInfo* getUserInfoByUid(Uid uid) override { return m_state.roster.seatedByUid(uid); }
    void reqMoneyChange() override { m_processer.reqMoneyChange(); }
    void showRebateRedDot(bool shown) override { m_Widget.find("Button_rebate/imgRedDot").setVisible(shown); }

    void initOnClick();
    TableParts parts();

    const Variant m_subgameid;
    TableState m_state;
    Node m_Widget;
    TableCards m_cards;
    Seats m_seats;
    Pot m_pot;
    ActionBar m_bar;
    Duel m_duel;
    Weak<ChatLayer> m_chatLayer;
    Seating m_seating;
    Showdown m_showdown;
    RoundFlow m_flow;

    DataProcessMgrZJH m_processer;
};

} // namespace quorvel::zjh
