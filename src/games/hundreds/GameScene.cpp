/*
 * Turns server messages into changes of the table model and calls on the view, which holds a
 * reference to that model. Where both are involved, the order of the calls matters. A settlement
 * takes a longer path: the model is settled at once, but its steps wait in m_steps, which hands
 * them one at a time back to the view. A new deal or a new snapshot drops the steps still waiting.
 */
#include "games/hundreds/GameScene.h"

#include "games/hundreds/Decoder.h"
#include "services/Services.h"

namespace quorvel::hundreds {

GameScene::GameScene(Services& services)
    : GameSceneBase(services, TableKind::Hundreds, "BRGameLayer"), m_FrameLayer(services, *this),
      m_steps(services.clock, this, [this](auto step, const Callback& done) { m_FrameLayer.playStep(step, done); }),
      m_processer(services, *this)
{
    sendGetRebateRedDot();
}

// After a reconnection a second snapshot comes, and nothing of the earlier table may stay.
void GameScene::onLoginSucc(const Hundreds_pb::UserJoinTableSuccessPB& message)
{
    const Snapshot snapshot = decode(message);
    m_joined = true;
    m_steps.clear();
    // Assigns into the existing object, so references handed out by model() stay valid and see the
    // new table.
    m_model = TableModel::joined(snapshot, services().userInfo.uid);
    m_FrameLayer.showJoinedTable(snapshot.selectBet);
}

void GameScene::onSocketWaitGame(const PhaseChange& change)
{
    if (change.status == Phase::GAME_STATE_CHIPIN_ROUND) {
        m_FrameLayer.StartBetting(change.lefttime);
    } else if (change.status == Phase::GAME_STATE_READY_ROUND) {
        // Reads and resets the flag in one go: a ready phase after a game end skips the notice,
        // and a further one without a game end would show it.
        if (!std::exchange(m_model.m_bGameEnd, false))
            m_FrameLayer.chrome().showNextRound(change.lefttime);
        m_FrameLayer.ClearTable();
        m_FrameLayer.chrome().setColorPool(change.colorPlot);
        m_model.m_betSelfCountTab = {};
    }
}

void GameScene::onSocketSendCard(const Deal& deal)
{
    // Steps left from the last settlement would otherwise play over the new hands.
    m_steps.clear();
    m_FrameLayer.deal(deal.cardlist);
    m_FrameLayer.chrome().setColorPool(deal.colorPlot);
    m_FrameLayer.setChips(deal.selectBet);
}

void GameScene::onSocketBetInfo(const Bet& bet)
{
    // The argument is evaluated first, so the model already counts the bet when the view draws it,
    // and supplies the point that the chip flies from.
    m_FrameLayer.showBet(bet, m_model.placeBet(bet));
}

void GameScene::onSocketGameEnd(const Settlement& settlement)
{
    // Must read the model before settle() changes it.
    m_FrameLayer.beginSettlement(m_model.moneyBeforeBets());
    m_model.settle(settlement);
    // Queued after settle(), because the steps draw their amounts from the settled model.
    m_steps.push(settlement);
    sendGetRebateRedDot();
}

void GameScene::onSocketUpBank(const PlayerInfo& banker)
{
    m_model.upBank(banker);
    services().sound.playSound("bairen/sound_shangzhuang");
    m_FrameLayer.banker().setBankInfo(m_model.m_BankInfo);
    m_FrameLayer.banker().setBankButton(m_model.isBanker());
}

void GameScene::onSocketDownBank(const PlayerInfo& banker)
{
    m_model.downBank(banker);
    m_FrameLayer.banker().setBankButton(m_model.isBanker());
}

void GameScene::onSocketApplyBank(const BankerReply& reply)
{
    queueChanged.notify();
    constexpr std::array toasts{"BankShang", "BankShang1", "BankSit", "BankCancle"};
    // The code is an index into the toasts: 2 shows "BankSit", while -1 or 4 shows nothing. The
    // signed size keeps the comparison right for negative codes.
    if (reply.code >= 0 && reply.code < std::ssize(toasts))
        services().ui.showToast(services().texts(toasts[reply.code]));
}

void GameScene::onSocketSitDown(const PlayerInfo& user, bool isChange)
{
    // A player who changes seats leaves one behind, which is emptied before the new one is drawn.
    if (const auto left = m_model.sitDown(user))
        m_FrameLayer.seats().vacate(*left);
    m_FrameLayer.setSitDown(user, isChange);
}

void GameScene::onSocketStandUp(Seat seat)
{
    m_FrameLayer.setStandUp(seat, m_model.standUp(seat));
}

void GameScene::onSocketUpdateMoney(const std::vector<MoneyChange>& changes)
{
    // The whole batch goes into the model before the amounts are redrawn once.
    for (const MoneyChange& change : changes)
        m_model.updateMoney(change);
    m_FrameLayer.UpdataData();
}

void GameScene::onSocketUpdateVipinfo(const VipChange& change)
{
    m_model.updateVip(change);
    // One user can be banker, seated and the own player at once, so the three checks are
    // independent.
    if (change.uid == m_model.m_BankInfo.uid)
        m_FrameLayer.banker().setBankVipInfo(m_model.m_BankInfo);
    if (const PlayerInfo* seated = m_model.seated(change.uid))
        m_FrameLayer.setSitDown(*seated, true);
    if (m_model.isOwn(change.uid))
        m_FrameLayer.self().setVipInfo(m_model.m_selfInfo);
    m_FrameLayer.UpdataData();
}

void GameScene::Chat(const ChatLine& line)
{
    quorvel::PlayerInfo sender;
    sender.uid = line.uid;
    sender.nickName = line.nickName;
    sender.fid = line.fid;
    chat(m_chatLayer).addItemToJilu(sender, line.text);

    ChatBubbles& bubbles = m_FrameLayer.bubbles();
    const bool isRedPacket = line.type == ChatType::RedPacket;
    // A red packet goes past the seat bubble even when its sender is seated, and on to the effects
    // below.
    if (const PlayerInfo* seated = m_model.seated(line.uid); seated && !isRedPacket)
        return bubbles.ShowSitDownChat(*seated->seatId, line.text);
    bubbles.ShowChat(line.uid, line.text, line.fid, line.type);
    if (!isRedPacket)
        return;
    if (line.uid == services().userInfo.uid)
        return bubbles.RedBag();
    bubbles.RedGold();
    services().ui.showToast(services().texts("received_a_red_envelope", line.hongbao, line.nickName));
}

void GameScene::showPulledFace(const ChatLine& line, FaceSet set)
{
    if (const PlayerInfo* seated = m_model.seated(line.uid))
        m_FrameLayer.bubbles().ShowSitDownImage(*seated->seatId, {set, line.number});
    else
        m_FrameLayer.bubbles().ShowChat(line.uid, PulledFace{set, line.number}, line.fid);
}

void GameScene::addFriend(Uid from, Uid, Chips cost)
{
    // Before the first snapshot the model holds no joined table to charge.
    if (!m_joined)
        return;
    m_model.charge(from, cost);
    m_FrameLayer.UpdataData();
}

} // namespace quorvel::hundreds
