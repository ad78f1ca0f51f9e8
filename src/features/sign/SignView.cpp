#include "features/sign/SignView.h"

#include "routes/Engagement.h"
#include "routes/Lobby.h"
#include "routes/Read.h"
#include "routes/Rewards.h"
#include "services/Services.h"
#include "ui/Rain.h"
#include "wire/Commands.h"

namespace quorvel {

SignView::CellState SignView::stateOf(int cell, int days, bool received)
{
    if (cell < days || days > cells)
        return CellState::Earlier;
    if (cell == days)
        return received ? CellState::ClaimedToday : CellState::Today;
    return CellState::Later;
}

SignView::SignView(Services& services, const Node& parent)
    : Dialog(services, "sign"), m_services(services), m_parent(parent)
{
    m_claim.hide();
    m_services.ui.onClick(m_close, [this] { clearDialog(); });
    m_services.ui.onClick(m_claim, [this] { claimFromButton(); });
    for (int cell = 1; cell <= cells; ++cell) {
        touchPart(cell).onTap([this, cell] { claimFromCell(cell); });
        touchPart(cell).setTouchEnabled(false);
    }
}

Node SignView::touchPart(int cell) const
{
    const Node node = find(QString("PrizeNode%1").arg(cell));
    return cell < cells ? node.find("prizeBtn") : node;
}

void SignView::onShow()
{
    m_request.read<SignCard>(CMD::CLIENT_SIGN_GET_LIST, Query("user.signList"),
                             [this](const SignCard& card) { updateData(card); });
}

void SignView::setClaimButton(bool usable) const
{
    m_claim.setFace(usable ? "Hall/sign/getPrize.png" : "Hall/sign/getPrize1.png");
    m_claim.setTouchEnabled(usable);
}

void SignView::updateData(const SignCard& card)
{
    m_card = card;
    const bool received = card.received;
    setClaimButton(!received);
    m_claim.show();
    m_close.setTouchEnabled(true);
    const QString folder = m_services.addresses().sign;
    for (int cell = 1; cell <= cells; ++cell) {
        const Node part = touchPart(cell);
        // A short list leaves the rest of the cells empty.
        const bool listed = cell <= int(card.list.size());
        const SignCard::Day entry = listed ? card.list[cell - 1] : SignCard::Day();
        part.find<Label>("dayTxt").setText(entry.day);
        part.find<Label>("money").setText(listed ? m_services.formats.number_format(entry.gold) : QString());
        if (!entry.img.isEmpty())
            m_services.heads.download(folder + entry.img, part.find<Picture>("moneyPic"));
        part.find("Image_tip").hide();
        const CellState state = card.days < 1 ? CellState::Later : stateOf(cell, card.days, received);
        const bool claimed = state == CellState::Earlier || state == CellState::ClaimedToday;
        part.find("circle").setVisible(claimed);
        part.find("Image_hui").setVisible(claimed);
        part.setTouchEnabled(state == CellState::Today);
        part.find("Image_tip").setVisible(state == CellState::Today);
    }
    // A card with no day marks nothing and claims nothing.
    if (card.days < 1)
        setClaimButton(false);
}

void SignView::markClaimed(int cell) const
{
    const Node part = touchPart(cell);
    part.find("Image_tip").hide();
    part.find("circle").show();
    part.find("Image_hui").show();
    part.setTouchEnabled(false);
}

void SignView::claimFromCell(int cell)
{
    if (stateOf(cell, m_card.days, m_card.received) != CellState::Today)
        return;
    m_services.sound.playSound("sound_hall_click");
    markClaimed(cell);
    setClaimButton(false);
    // A claim from the cell keeps the dialog until its celebration has closed it; the button's leaves the close.
    m_close.setTouchEnabled(false);
    sendGetJiang();
}

void SignView::claimFromButton()
{
    if (m_card.days < 1)
        return;
    markClaimed(std::min(m_card.days, cells));
    setClaimButton(false);
    sendGetJiang();
}

void SignView::sendGetJiang()
{
    const int today = std::min(m_card.days, cells);
    const Chips gold = today >= 1 && today <= int(m_card.list.size()) ? m_card.list[today - 1].gold : 0;
    // A claim that pays nothing or fails gives the card back as it was, to be tried again; one never answered is
    // asked after first, by the card read afresh.
    const auto ended = [this, unanswered = m_unsettled.unanswered()] {
        updateData(m_card);
        unanswered();
    };
    // A second claim while one waits is refused, and leaves the card as the first one has it. One owed sends
    // nothing, and the card stands as it was until the server has said.
    const bool sent = m_unsettled.send(gold, [&] {
        return m_request.change<SignReward>(CMD::CLIENT_SIGN_GET_JIANG, Query("user.signReward"),
                                            [this](const SignReward& reward) {
                                                m_unsettled.answered();
                                                if (reward.gold > 0)
                                                    return onGetJiang(reward.gold);
                                                // Paid nothing: the card as it was, and nothing celebrated.
                                                updateData(m_card);
                                            },
                                            {.hold = m_claim, .onFailure = ended});
    });
    if (!sent && m_unsettled.owed())
        updateData(m_card);
}

void SignView::askWhetherClaimed(std::function<void(bool went)> told)
{
    m_request.read<SignCard>(CMD::CLIENT_SIGN_GET_LIST, Query("user.signList"),
                             [this, told = std::move(told)](const SignCard& card) {
                                 updateData(card);
                                 told(card.received);
                             });
}

void SignView::onGetJiang(Chips gold)
{
    m_services.lobby.balanceStale.notify();
    GoldAnimation(layout(), m_services.sound, closingDelay);
    m_services.ui.showToast(m_services.texts("get_chips", m_services.formats.number_format(gold)), UiMgr::top,
                            {m_services.ui.onScene("coinBg"), find("titleTag"), find("bg")});
    layout().after(closingDelay, [this] {
        m_services.lobby.loginVipWanted.notify();
        clearDialog();
    });
}

void SignView::clear()
{
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Task);
}

} // namespace quorvel
