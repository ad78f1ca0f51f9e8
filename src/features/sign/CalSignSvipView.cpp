/*
 * Draws the ladder of SVIP levels from one server answer and handles the claim of the chips still
 * payable. Each read of the award runs through enterUi, which rebuilds the icons, the texts and
 * the state of the claim button from scratch. A claim changes only the amount and the player's own
 * card, then shows a reward popup whose callback closes this dialog and refreshes the calendar. A
 * claim that ends without an answer is settled by reading the award again and comparing what is
 * payable. The last award shown is kept in m_award, which the claim reads for its level and
 * amount.
 */
#include "features/sign/CalSignSvipView.h"

#include "features/sign/MonthSign.h"

#include "routes/Lobby.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "services/Services.h"
#include "stage/Animation.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

const QColor inert{127, 127, 127};
const Point levelLinePlace{519, 514};
const Point levelLineEnglish{820, 514};
const Point claimTextPlace{16, 40};
const Point ringPlace{-6, -1};
const Point coverShift{-2, 5};
// Over the card's texts, which stand at 2 in the layout.
constexpr int coverZ = 3;
// Added on each side of the card: a card 100 wide gets a glow 112 wide.
constexpr double glowRim = 6;

} // namespace

CalSignSvipView::CalSignSvipView(Services& services) : Dialog(services, "CalSignSvipLayer"), m_services(services)
{
    // Both icons serve as templates that placeIcons copies, so they stay hidden themselves and
    // only the copies are shown.
    find("iconRewardOpen").hide();
    find("iconRewardClose").hide();
    for (const char* bar : {"imgProgBg1/bar", "imgProgBg2/bar"})
        find(bar).hide();
    m_services.ui.onClick(find("btnGetSvipInfo"), [this] { m_services.dialogs.showDialog(routes::SVipView); });
    m_services.ui.onClick(m_claim, [this] { claim(); });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

QString CalSignSvipView::signFolder() const
{
    return m_services.addresses().sign;
}

void CalSignSvipView::onShow(const CalSignSvipData& data)
{
    m_data = data;
    sendGetData();
}

// Runs when the dialog opens and again through the shop's refresh callback, since the player may
// have gained a level there. The calendar is asked about its own award only once this answer has
// been drawn.
void CalSignSvipView::sendGetData()
{
    m_request.read<SvipDailyAward>(CMD::CLIENT_CAL_SIGN_SVIP_INFO, Query("svip.getDailyAward"),
                                   [this](const SvipDailyAward& award) {
                                       enterUi(award);
                                       sendCalSignTips();
                                   },
                                   {.whenDown = WhenDown::Toast, .whenRefused = WhenRefused::Toast, .overlay = true});
}

void CalSignSvipView::setClaimable(bool claimable) const
{
    m_claim.setTint(claimable ? QColor(Qt::white) : inert);
    m_claim.setTouchEnabled(claimable);
}

void CalSignSvipView::setClaimText(const QString& key, Chips payable)
{
    // A new label replaces the old one on every call. The name given below is how the next call
    // finds it, and without it the texts would pile up.
    const Node holder = find("pnlClaim");
    if (const Node old = holder.findIfAny("txtClaimable"))
        old.remove();
    const auto text = holder.add<RichLabel>(m_services.stage,
                                            m_services.texts.markup(key, m_services.formats.number_format(payable)));
    text->setName("txtClaimable");
    text->setAnchor(anchor::left);
    text->setPosition(claimTextPlace);
}

void CalSignSvipView::enterUi(const SvipDailyAward& award)
{
    // The list is emptied as its icons leave their bars, and the own icon is forgotten with them,
    // so that nothing later marks a card that has been removed.
    for (const Node& icon : std::exchange(m_icons, {}))
        icon.remove();
    m_ownIcon = {};
    m_award = award;

    if (const Node old = m_frame.findIfAny("txtLevel"))
        old.remove();
    const bool english = m_services.config.language == Language::English;
    const auto line = m_frame.add<RichLabel>(
        m_services.stage, m_services.texts.markup("cal_sign_svip_lv", "SVIP " + QString::number(award.level)));
    line->setName("txtLevel");
    // In English the line ends at x 820, in other languages it is centred on x 519.
    line->setAnchor(english ? anchor::right : anchor::centre);
    line->setPosition(english ? levelLineEnglish : levelLinePlace);

    const bool claimable = svip::isClaimable(award.level, award.payable);
    setClaimable(claimable);
    if (award.config.empty())
        return setClaimText("cal_sign_svip_get_all_coin", award.payable);

    const svip::Rows rows = svip::rowsOf(int(award.config.size()));
    const Progress upper = find<Progress>("imgProgBg1/bar");
    const Progress lower = find<Progress>("imgProgBg2/bar");
    // A bar without a share is hidden; the 0 only stands in for the missing value.
    const auto upperShare = svip::upperBar(award.level, rows);
    const auto lowerShare = svip::lowerBar(award.level, rows);
    upper.setVisible(upperShare.has_value());
    upper.setPercent(upperShare.value_or(0));
    lower.setVisible(lowerShare.has_value());
    lower.setPercent(lowerShare.value_or(0));
    setClaimText(svip::isWholeAward(award) ? "cal_sign_svip_get_all_coin" : "cal_sign_svip_get_surplus_coin",
                 award.payable);
    placeIcons(award, rows);

    // No card is marked when no entry of the ladder has exactly the player's level.
    if (!m_ownIcon)
        return;
    // The own card shows one of two states: covered when there is nothing to claim, or with a glow
    // and a turning ring when there is.
    if (!claimable)
        return createGetFinish();
    const Picture glow = m_ownIcon.add<Picture>("calendarSign/iconSvipEffect.png");
    glow.setName("imgEffect");
    glow.setAnchor(anchor::centre);
    // Behind the card and just round it, so that it stays inside the row, clear of the level line above.
    glow.setSize({m_ownIcon.width() + 2 * glowRim, m_ownIcon.height() + 2 * glowRim});
    glow.setPosition(m_ownIcon.centre());
    glow.setZOrder(-1);
    const auto ring = m_ownIcon.find("pnlAnim").add<Animation>("fla_yuankuang2");
    ring.setName("ring");
    ring.setPosition(ringPlace);
    ring.loop("biaoqian_hw_quan");
}

void CalSignSvipView::placeIcons(const SvipDailyAward& award, svip::Rows rows)
{
    const Node bars[] = {find("imgProgBg1"), find("imgProgBg2")};
    for (size_t index = 0; index < award.config.size(); ++index) {
        const SvipLevelAward& level = award.config[index];
        const bool inUpper = int(index) < rows.upper;
        const Node bar = bars[inUpper ? 0 : 1];
        // Places count from 1 within each row. With four icons in the upper row, index 3 is place
        // 4 there and index 4 is place 1 in the lower row.
        const int place = inUpper ? int(index) + 1 : int(index) + 1 - rows.upper;
        // At level 3 the cards of levels 1 to 3 are copied from the open icon and those from 4 up
        // from the closed one.
        const bool reached = level.level <= award.level;
        const Node icon = find<Template>(reached ? "iconRewardOpen" : "iconRewardClose").copy();
        icon.setName(QString("level%1").arg(level.level));
        icon.setAnchor(anchor::centre);
        icon.setPosition(svip::iconX(place, inUpper ? rows.upper : rows.lower, bar.width()), bar.height() / 2);
        bar.addChild(icon);
        icon.show();
        icon.find<Label>("bitFontSvip").setText(m_services.texts("cal_sign_svip_badge", level.level));
        // A capital X and a blank before the full amount, in the award bar's own style.
        icon.find<Label>("txtNum").setText("X " + m_services.formats.number_format(level.reward));
        if (!level.img.isEmpty())
            m_services.heads.download(signFolder() + level.img, icon.find<Picture>("icon"));
        if (level.level == award.level)
            m_ownIcon = icon;
        m_icons.push_back(icon);
    }
}

// Called both for an award with nothing to claim and after an answered claim. It finds the glow,
// the ring and the cover by the names they were given, so a repeated call adds no second cover.
void CalSignSvipView::createGetFinish()
{
    if (!m_ownIcon)
        return;
    for (const char* name : {"imgEffect", "pnlAnim/ring"}) {
        if (const Node node = m_ownIcon.findIfAny(name))
            node.remove();
    }
    if (m_ownIcon.findIfAny("imgTaken"))
        return;
    const Picture cover = m_ownIcon.add<Picture>("calendarSign/bgRewardMask.png");
    cover.setName("imgTaken");
    cover.setSize(m_ownIcon.size());
    cover.setAnchor(anchor::centre);
    cover.setPosition(m_ownIcon.centre() + coverShift);
    cover.setZOrder(coverZ);
}

void CalSignSvipView::claim()
{
    // Without an SVIP level nothing is sent to the server. The guard ties the refresh to this
    // dialog, which may be gone by the time the shop calls it.
    if (m_award.level <= 0) {
        m_services.dialogs.showDialog(routes::ShopView,
                                      {.Goldtype = "1", .onRefreshCb = owner().guard([this] { sendGetData(); })});
        return;
    }
    // The amount payable before the claim travels with it, as askWhetherPaid needs it for
    // comparison if no answer comes.
    m_unsettled.send(m_award.payable, [&] {
        return m_request.change<SvipReceived>(
            CMD::CLIENT_CAL_SIGN_SVIP_DAILY, Query("svip.receiveAward"),
            [this](const SvipReceived& received) {
                m_unsettled.answered();
                updataGetCoin(received);
            },
            {.hold = Held::screen(), .whenRefused = WhenRefused::Toast, .onFailure = m_unsettled.unanswered()});
    });
}

// With 500 payable before, a fresh reading of 200 means the claim went through and 500 means it
// did not. The screen is redrawn first, so the button and text already match the reading when the
// outcome is told.
void CalSignSvipView::askWhetherPaid(Chips payableBefore, std::function<void(bool went)> told)
{
    m_request.read<SvipDailyAward>(CMD::CLIENT_CAL_SIGN_SVIP_INFO, Query("svip.getDailyAward"),
                                   [this, payableBefore, told = std::move(told)](const SvipDailyAward& award) {
                                       enterUi(award);
                                       told(award.payable < payableBefore);
                                   });
}

void CalSignSvipView::updataGetCoin(const SvipReceived& received)
{
    // Kept up to date so that a further claim is compared with what is left now, not with the
    // amount first shown.
    m_award.payable = received.payable;
    setClaimText("cal_sign_svip_get_surplus_coin", received.payable);
    if (received.payable <= 0)
        setClaimable(false);
    createGetFinish();
    // Without chips received there is no popup, and so this dialog stays open.
    if (received.nowreceived <= 0)
        return;
    // The ladder may have no entry for the player's level; the popup then gets an empty picture
    // name.
    const SvipLevelAward* own = m_award.own();
    const QString img = own ? own->img : QString();
    RewardPopupData popup{.list = {{.name = m_services.formats.getStringGold(received.nowreceived) +
                                            m_services.texts("invite_active_coin"),
                                    .img = img,
                                    .dUrl = signFolder() + img}}};
    // This dialog goes first; the calendar's refresh may then remove the calendar, and this with it.
    popup.refreshCb = owner().guard([this] {
        // Both values are copied out before clearDialog, because this dialog is not kept once
        // closed and its members may be gone afterwards.
        const auto refreshUi = m_data.refreshUiCb;
        const bool closeCalendar = !m_calendarHasAward;
        clearDialog();
        if (refreshUi)
            refreshUi(closeCalendar);
    });
    m_services.dialogs.showDialog(routes::CalSignRewardView, popup);
}

// The answer only decides whether the calendar is told to close after a claim. Until it reports a
// waiting award the flag stays false, which asks for closing.
void CalSignSvipView::sendCalSignTips()
{
    m_request.read<AwardCheck>(CMD::CLIENT_CAL_SIGN_HALL_DAILY, Query("monthsign.checkAward"),
                               [this](const AwardCheck& check) {
                                   if (check.waiting)
                                       m_calendarHasAward = true;
                               });
}

} // namespace quorvel
