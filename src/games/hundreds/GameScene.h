// The Hundreds table: it applies each of the server's messages to the model and tells the view what to draw.
#pragma once

#include "games/hundreds/ChatLayer.h"
#include "games/hundreds/DataProcessMgrZJH.h"
#include "games/hundreds/FrameLayer.h"
#include "routes/Hundreds.h"
#include "table/GameSceneBase.h"

namespace quorvel::hundreds {

// The public requests only forward to m_processer, and the onSocket methods carry the answers back
// in. The private overrides are reached through virtual calls from the base, and BankSeat lets a
// caller work the bank queue without knowing this class.
class GameScene : public GameSceneBase, public BankSeat {
public:
    explicit GameScene(Services& services);

    const TableModel& model() const { return m_model; }
    const PlayerInfo& getSelfInfo() const { return m_model.m_selfInfo; }
    // The snapshot has come.
    bool hasJoined() const { return m_joined; }

    // --- Requests. The table changes only when the server answers.

    void sendUserBet(Area area, Chips betNum) const { m_processer.sendUserBet(area, betNum); }
    void sendUserSitDown(Seat seat) const { m_processer.sendUserSitDown(seat); }
    void SendUserStandUp() const { m_processer.SendUserStandUp(); }
    void sendSelectBank(BankRequest flag) const { m_processer.sendSelectBank(flag); }
    bool banksNow() const override { return m_model.isBanker(); }
    // Joining and leaving the queue are the same request with a different flag.
    void joinBankQueue() const override { sendSelectBank(BankRequest::Apply); }
    void leaveBankQueue() const override { sendSelectBank(BankRequest::Withdraw); }
    void sendColorInfo() const { m_processer.SendColorInfo(); }
    void sendGameExit() const { m_processer.sendLogout(); }
    void SendExit() override { sendGameExit(); }
    // Returns what the weak reference holds at the moment, without going through chat() as
    // ShowChatOnClick does.
    ChatPanel* chatPanel() const override { return m_chatLayer.get(); }
    void ShowChatOnClick(ChatPage page = ChatPage::Faces) { chat(m_chatLayer).onShow(page); }

    // --- From the adapter

    void onSocketWaitGame(const PhaseChange& change);
    void onSocketSendCard(const Deal& deal);
    void onSocketBetInfo(const Bet& bet);
    void onSocketGameEnd(const Settlement& settlement);
    void onSocketUpBank(const PlayerInfo& banker);
    void onSocketDownBank(const PlayerInfo& banker);
    void onSocketApplyBank(const BankerReply& reply);
    void onSocketSitDown(const PlayerInfo& user, bool isChange);
    void onSocketStandUp(Seat seat);
    void onSocketUpdateMoney(const std::vector<MoneyChange>& changes);
    void onSocketUpdateVipinfo(const VipChange& change);
    void onSocketUpdateColor(Chips pool) { m_FrameLayer.chrome().setColorPool(pool); }

private:
    using GameSceneBase::onLoginSucc;
    // This override alone would hide the base's other overloads of the name; the using-declaration
    // above keeps them visible.
    void onLoginSucc(const Hundreds_pb::UserJoinTableSuccessPB& message) override;
    void Chat(const ChatLine& line) override;
    void ChatImage(const ChatLine& line) override { showPulledFace(line, FaceSet::Standard); }
    void ChatVipImage(const ChatLine& line) override { showPulledFace(line, FaceSet::Vip); }
    void addFriend(Uid from, Uid to, Chips cost) override;
    void reqMoneyChange() override { m_processer.reqMoneyChange(); }
    void showRebateRedDot(bool shown) override { m_FrameLayer.chrome().refreshRebate(shown); }

    void showPulledFace(const ChatLine& line, FaceSet set);

    // Declared before the view, which refers to it, so it is built earlier and destroyed later.
    TableModel m_model;
    // Set by the first snapshot and not reset by this class afterwards.
    bool m_joined = false;
    // Receives the scene while the members below are still unbuilt, so its constructor must not
    // send requests or use the chat layer.
    FrameLayer m_FrameLayer;
    Weak<ChatLayer> m_chatLayer;
    // Its player calls m_FrameLayer, so it must stay declared after it and be destroyed first.
    SettlementQueue m_steps;
    DataProcessMgrZJH m_processer;
};

} // namespace quorvel::hundreds
