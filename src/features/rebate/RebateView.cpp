/*
 * Draws the rebate ladder anew from each configuration reply and sends a claim for a tapped stage.
 * Every redraw goes through enterUi, which clears the old ladder, restarts the countdown and
 * forgets the selected stage. A tap stores its stage in m_selected before sendGetReward reads it,
 * and onRecReward then leads to the reward, to the cap question or to a message. The countdown
 * asks for new data when it runs out, and clear stops it and tells the opener.
 */
#include "features/rebate/RebateView.h"

#include "base/MarkupFill.h"
#include "routes/Engagement.h"
#include "services/Services.h"
#include "stage/Animation.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr int countdownTag = 0x7eba;
constexpr double trackMargin = 10;
constexpr double rowSpare = 75;
constexpr double barHeight = 22;
constexpr double dotSize = 34;
const QString textColour = "#DE9777";
const QString amountColour = "#F6E0B5";
constexpr int textSize = 26;
constexpr double textWidth = 800;

} // namespace

RebateView::RebateView(Services& services) : Dialog(services, "RebateLayer"), m_services(services)
{
    // This marker is only the pattern that buildLadder copies for each stage, so it stays hidden
    // and the copies are shown.
    m_marker.hide();
    m_time.hide();
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
    Animation::preload(stage(), "fla_yuankuang2");
}

void RebateView::onShow(const RebateData& data)
{
    m_refreshCb = data.refreshCb;
    sendGetData();
}

void RebateView::sendGetData()
{
    // An ask at the end of a period that goes unanswered is made again at the next second after it gives up.
    m_request.read<RebateConf>(CMD::REBATE_INFO, Query("rebate.getConf"),
                               [this](const RebateConf& conf) { enterUi(conf); },
                               {.whenRefused = WhenRefused::Toast, .overlay = true, .onFailure = [this] {
                                    // A value above 0 means that a countdown was shown. tick stops
                                    // its timer before it asks, so the timer is set again here;
                                    // with the end already past, its next tick asks once more.
                                    if (m_endsAt > 0)
                                        m_time.every(
                                            1s, [this] { tick(); }, countdownTag);
                                }});
}

void RebateView::enterUi(const RebateConf& conf)
{
    m_list.clear();
    m_textPlace.removeAllChildren();
    m_time.stopActions(countdownTag);
    // The old end is dropped before startCountdown may set a new one, so a reply without a
    // countdown leaves 0 and a later failed request starts no timer.
    m_endsAt = 0;
    // The old selection belongs to the ladder just removed; once it is empty, sendGetReward
    // returns without sending.
    m_selected.reset();
    if (conf.countdown > 0)
        startCountdown(conf.countdown);
    else
        m_time.hide();
    // With no stages the list and the text stay empty, but a countdown started above goes on
    // running.
    if (conf.config.empty())
        return;
    showText(conf, progressOf(conf).need);
    buildLadder(conf);
}

void RebateView::startCountdown(qint64 seconds)
{
    m_time.show();
    // The end is kept as a point in wall time and not as a counter, so ticks that come late still
    // show the right time left.
    m_endsAt = m_services.clock.wallTime().toSecsSinceEpoch() + seconds;
    // Writes the time at once instead of leaving the label as it was until the timer's first tick.
    tick();
    m_time.every(
        1s, [this] { tick(); }, countdownTag);
}

void RebateView::tick()
{
    const qint64 left = m_endsAt - m_services.clock.wallTime().toSecsSinceEpoch();
    m_time.find<Label>("txtTime").setText(countdownText(left, m_services.texts("countdown_day")));
    // The period is over: the countdown stops and asks for the next one's ladder, whose reply starts it again.
    if (left > 0)
        return;
    // Stopped before the request goes out, or each further second spent waiting for the reply
    // would send another one.
    m_time.stopActions(countdownTag);
    sendGetData();
}

void RebateView::showText(const RebateConf& conf, Chips need)
{
    const auto run = [](const QString& colour) { return "<text color=" + colour + ">%s</text>"; };
    // Every run holds one %s, filled in order from the values below, so the runs and the values
    // must stay equal in number: four, or five in Thai, where a closing phrase follows the amount
    // still needed.
    QString pattern = "<default size=" + QString::number(textSize) + " width=" + QString::number(textWidth) + "/>" +
                      run(textColour) + run(amountColour) + "<br>" + run(textColour) + run(amountColour);
    QStringList values{m_services.texts("rebate_base_info1"), m_services.formats.getStringGold(double(conf.profit)),
                       m_services.texts("rebate_base_info2"), m_services.formats.getStringGold(double(need))};
    if (m_services.config.language == Language::Thailand) {
        pattern += run(textColour);
        values << m_services.texts("rebate_base_info3");
    }
    const auto text = m_textPlace.add<RichLabel>(stage(), fillMarkupList(pattern, values));
    text.node().setAnchor(anchor::left);
}

void RebateView::buildLadder(const RebateConf& conf)
{
    const LadderGeometry geometry = geometryOf(conf);
    const Node row = Node::make(stage());
    row.setName("ladderRow");
    row.setSize({geometry.track + rowSpare, rowHeight});
    const double middle = rowHeight / 2;

    // The well is wider than the track by a margin at each end, and the fill starts after the
    // first. For a track of 830 filled to a half, the well is 850 wide, the fill runs 415 from 10,
    // and the dot stands at 425.
    const Surface bar = Surface::make(stage(), "well", {geometry.track + 2 * trackMargin, barHeight});
    bar.setAnchor(anchor::left);
    bar.setPosition(0, middle);
    row.addChild(bar);
    const double fillLength = geometry.track * geometry.filled;
    if (fillLength > 0) {
        const Surface fill = Surface::make(stage(), "gold", {fillLength, barHeight - 6});
        fill.setName("imgFill");
        fill.setAnchor(anchor::left);
        fill.setPosition(trackMargin, middle);
        row.addChild(fill);
    }
    if (geometry.showsDot()) {
        const Picture dot = Picture::make(stage(), "rebate/dot");
        dot.setName("imgDot");
        dot.setSize({dotSize, dotSize});
        dot.setAnchor(anchor::centre);
        dot.setPosition(fillLength + trackMargin, middle);
        row.addChild(dot, 2);
    }
    for (size_t index = 0; index < conf.config.size(); ++index) {
        const RebateStage& step = conf.config[index];
        const Node marker = m_marker.copy();
        marker.show();
        marker.setName("marker" + QString::number(index + 1));
        marker.setAnchor(anchor::centre);
        // The geometry comes from the same conf and has one marker position for each stage, so the
        // index fits both lists.
        marker.setPosition(geometry.markers[index], middle);
        marker.find("iconPointFinish").setVisible(step.received);
        marker.find("iconPointOpen").setVisible(!step.received);
        marker.find<Label>("txtCondition").setText(m_services.formats.getStringGold(double(step.condition)));
        marker.find<Label>("txtAward").setText(m_services.formats.number_format(step.award));
        const bool claimable = conf.isClaimable(step);
        // A stage that is already received or not yet reached takes no touch, and gets neither the
        // ring nor a tap handler.
        marker.setTouchEnabled(claimable);
        if (claimable) {
            const Animation ring = Animation::make(stage(), "fla_yuankuang2");
            ring.setName("ring");
            ring.setPosition(marker.centre());
            marker.addChild(ring, -1);
            ring.loop("biaoqian_hw_quan");
            // The stage is captured as a copy, since conf belongs to the reply and may be gone
            // when the tap comes.
            marker.onTap([this, step] {
                m_services.sound.playSound("sound_hall_click");
                m_selected = step;
                m_cap.claimSent();
                sendGetReward(false);
            });
        }
        row.addChild(marker, 3);
    }
    m_list.append(row);
}

// Sends the claim for the selected stage. The first try passes false; true comes only from the
// answer to the cap question and adds "ignore" to the same query.
void RebateView::sendGetReward(bool ignoreCap)
{
    if (!m_selected)
        return;
    Query query = Query("rebate.getAward").add("unikey", m_selected->unikey);
    if (ignoreCap)
        query.add("ignore", 1);
    // The lambda refers to the local query, so it has to be run before this method returns.
    m_unsettled.send(m_selected->unikey, [&] {
        return m_request.change<PointsClaim<RebatePaid>>(
            CMD::REBATE_GET_REWARD, query,
            [this](const PointsClaim<RebatePaid>& claim) {
                // Marked as answered before the reply is handled, because the cap question raised
                // there can send the same stage again through m_unsettled.
                m_unsettled.answered();
                onRecReward(claim);
            },
            {.hold = Held::screen(), .onFailure = m_unsettled.unanswered()});
    });
}

// Finds out whether a claim was paid without claiming again: it reads the ladder anew, redraws it
// and looks for the stage by its unikey. The answer is true only if the stage is there and marked
// received; a stage no longer in the ladder gives false.
void RebateView::askWhetherPaid(int unikey, std::function<void(bool went)> told)
{
    m_request.read<RebateConf>(CMD::REBATE_INFO, Query("rebate.getConf"),
                               [this, unikey, told = std::move(told)](const RebateConf& conf) {
                                   enterUi(conf);
                                   const auto stage = std::ranges::find(conf.config, unikey, &RebateStage::unikey);
                                   told(stage != conf.config.end() && stage->received);
                               });
}

void RebateView::onRecReward(const PointsClaim<RebatePaid>& claim)
{
    // The outcomes are tried in a fixed order: a payment wins over the cap, and the cap over a
    // message. A reply with none of them shows nothing.
    if (claim.paid)
        return onGetReward(claim.paid->award);
    // m_selected is still set at this point, so agreeing to the question claims the stage that was
    // tapped.
    if (claim.capLeft)
        return m_cap.reached(*claim.capLeft, [this] { sendGetReward(true); });
    if (!claim.msg.isEmpty())
        m_services.ui.showToast(claim.msg);
}

void RebateView::onGetReward(qint64 award)
{
    // No points here means that the reply named none or no whole amount. The success message is
    // shown and the ladder is read at once; with points, it is read through the reward dialog's
    // callback instead.
    if (award <= 0) {
        m_services.ui.showToast(m_services.texts("ACTIVE_SUCCESS"));
        return sendGetData();
    }
    const bool thai = m_services.config.language == Language::Thailand;
    m_services.dialogs.showDialog(
        routes::CalSignRewardView,
        {.list = {{.name =
                       m_services.formats.getStringGold(double(award)) + m_services.texts("invite_active_intergral"),
                   .imgPath = thai ? "calendarSign/iconIntergral2.png" : "common/icon_intergral_1.png"}},
         .refreshCb = owner().guard([this] { sendGetData(); })});
}

void RebateView::clear()
{
    m_time.stopActions(countdownTag);
    // The callback is taken out of the member before it runs, so a second clear, even one set off
    // by the callback itself, doesn't call it again.
    if (const Callback refresh = std::exchange(m_refreshCb, {}))
        refresh();
}

} // namespace quorvel
