/*
 * Shows the top-up tiers with the player's progress and lets a reached tier be claimed. A tier's
 * state follows from the sum paid and its received flag, and decides whether its button claims,
 * leads to the shop or is hidden. A claim's reply either reports a cap, which can lead to a second
 * claim that ignores it, or brings the awards, shown in a popup or a toast. The panel never marks
 * a tier as received itself: it calls the owner's refresh and relies on fresh data.
 */
#include "features/active/ChargeActiveNode.h"

#include "routes/Shop.h"
#include "services/Services.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

namespace quorvel {

ChargeActiveNode::TierState ChargeActiveNode::stateOf(qint64 paynum, const ChargeActivity::Tier& tier)
{
    // The sum is tested before the flag. For a tier of 500, a paid sum of 499 gives Go; 500 gives
    // Claim, or Done once it is received.
    if (paynum < tier.val)
        return TierState::Go;
    return tier.received ? TierState::Done : TierState::Claim;
}

std::vector<RewardShown> ChargeActiveNode::rewardsOf(const std::vector<ChargeAward>& awards, const QString& imageBase)
{
    std::vector<RewardShown> list;
    for (const ChargeAward& award : awards) {
        // Awards without a positive amount are left out, so the list can be empty even when the
        // claim was paid.
        if (award.num > 0)
            list.push_back(
                // The amount as the server counts it, straight before the award's name.
                {.name = QString::number(award.num) + award.name, .img = award.img, .dUrl = imageBase + award.img});
    }
    return list;
}

ChargeActiveNode::ChargeActiveNode(Services& services, const ChargeActivity& data, Callback refresh)
    : View(services.stage, "chargeActiveNode"), m_services(services), m_data(data), m_refresh(std::move(refresh))
{
    m_template.hide();
    find<Label>("Text_time").setText(m_data.stime + "-" + m_data.etime);
    find<Label>("Text_tips").setText(m_data.tips);
    m_services.ui.onClick(find("Button_explain"),
                          [this] { m_services.dialogs.showDialog(routes::ChargeActiveExplain, m_data); });
    refreshListView();
}

QString ChargeActiveNode::imageBase() const
{
    return m_services.addresses().cdn;
}

void ChargeActiveNode::refreshListView()
{
    // The list is 452 points high and a tier 128: four show at once, and the rest are built over the next frames.
    constexpr int tiersInView = 4;
    // Rows of the previous build may still be due in later frames, so it is stopped before the
    // list is emptied; otherwise they could land among the new ones.
    m_rowsBuilt.stop();
    m_list.clear();
    m_rowsBuilt.build(int(m_data.condition.size()), tiersInView, [this](int tier) {
        const Node row = m_template.copy();
        row.show();
        fillRow(row, m_data.condition[size_t(tier)]);
        return row;
    });
}

void ChargeActiveNode::fillRow(const Node& row, const ChargeActivity::Tier& tier)
{
    for (int index = 0; index < 2; ++index) {
        // The widgets are numbered from 1, so award 0 fills "Text_num1" and "Image_award1". A
        // missing award blanks its text and hides its picture.
        const QString suffix = QString::number(index + 1);
        const bool given = index < int(tier.award.size());
        const Label amount = row.find<Label>("Text_num" + suffix);
        amount.setText(given ? "x" + m_services.formats.getStringGold(double(tier.award[index].num)) : QString());
        const Picture picture = row.find<Picture>("Image_award" + suffix);
        picture.setVisible(given);
        // Each picture has its own load, so the second never cancels the first.
        if (given && !tier.award[index].img.isEmpty())
            m_services.heads.download(imageBase() + tier.award[index].img, picture);
    }
    const Node place = row.find("Node_des");
    place.removeAllChildren();
    const auto text =
        place.add<RichLabel>(stage(), m_services.texts.markup("top_up_to_reach", QString::number(tier.val)));
    text->setAnchor(anchor::left);
    text->setPosition(0, place.height() / 2);

    const TierState state = stateOf(m_data.paynum, tier);
    const Label progress = row.find<Label>("Text_progress");
    // A paid sum of 300 towards a tier of 500 reads "300/500".
    progress.setText(QString("%1/%2").arg(m_data.paynum).arg(tier.val));
    progress.setVisible(state != TierState::Done);
    row.find("Image_done").setVisible(state == TierState::Done);
    const Button button = row.find<Button>("Button_go");
    button.setVisible(state != TierState::Done);
    // Only a claimable tier changes the button's look; one still to be reached keeps the
    // template's face and title.
    if (state == TierState::Claim) {
        button.setFace("Hall/common/btn_yl_12.png");
        button.setTitle(m_services.texts("txt_receive"));
    }
    // The handler holds its own copies of the state and the key, so a later tap acts on what the
    // row showed when it was filled.
    const QString unikey = tier.unikey;
    m_services.ui.onClick(button, [this, state, unikey, button] {
        if (state == TierState::Claim)
            return claim(unikey, button);
        if (state == TierState::Go)
            m_services.dialogs.showDialog(routes::ShopView, {.onRefreshCb = owner().guard([this] { m_refresh(); })});
    });
}

void ChargeActiveNode::claim(const QString& unikey, const Node& button)
{
    // This belongs to the player's own tap. The repeat after a reached cap calls `sendClaim`
    // directly and does not pass here.
    m_cap.claimSent();
    sendClaim(unikey, false, button);
}

void ChargeActiveNode::sendClaim(const QString& unikey, bool ignoreCap, const Node& button)
{
    Query query = Query("act.reward").add("actid", activityId).add("tid", unikey);
    if (ignoreCap)
        query.add("ignore", 1);
    // The request goes out under the tier's key, and `m_unsettled` is told of either outcome:
    // `answered` on a reply, before the reply is handled, and `unanswered` on a failure.
    m_unsettled.send(unikey, [&] {
        return m_claim.change<PointsClaim<ChargePaid>>(CMD::CLIENT_ACTIVE_TASK_REWARD, query,
                                                       [this, unikey](const PointsClaim<ChargePaid>& claim) {
                                                           m_unsettled.answered();
                                                           onReceiverTaskReward(claim, unikey);
                                                       },
                                                       {.hold = button, .onFailure = m_unsettled.unanswered()});
    });
}

void ChargeActiveNode::askWhetherClaimed(const QString& unikey, std::function<void(bool went)> told)
{
    m_claim.read<ChargeActivity>(
        CMD::CLIENT_ACTIVE_TASK, Query("act.show").add("actid", activityId),
        [unikey, told = std::move(told)](const ChargeActivity& activity) {
            const auto tier = std::ranges::find(activity.condition, unikey, &ChargeActivity::Tier::unikey);
            // Reads the activity again instead of repeating the claim. The answer is true when the
            // tier is done, and also when it is no longer listed, as nothing is left to claim
            // then.
            told(tier == activity.condition.end() || stateOf(activity.paynum, *tier) == TierState::Done);
        });
}

void ChargeActiveNode::onReceiverTaskReward(const PointsClaim<ChargePaid>& claim, const QString& unikey)
{
    // The cap is looked at first, because such a reply leads to a question of its own and not to
    // the awards. The second claim carries the same key with `ignore` set.
    if (claim.capLeft)
        return m_cap.reached(*claim.capLeft, [this, unikey] { sendClaim(unikey, true); });
    if (!claim.paid)
        return;
    const std::vector<RewardShown> list = rewardsOf(claim.paid->awards, imageBase());
    // The panel goes with the refresh, so the popup's callback must not need it.
    const Callback refresh = m_refresh;
    // With nothing to show, a toast takes the popup's place and the refresh runs at once;
    // otherwise it is handed to the popup.
    if (list.empty()) {
        m_services.ui.showToast(m_services.texts("ACTIVE_SUCCESS"));
        return refresh();
    }
    m_services.dialogs.showDialog(routes::CalSignRewardView, {.list = list, .refreshCb = refresh});
}

} // namespace quorvel
