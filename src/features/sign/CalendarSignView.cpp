/*
 * Shows the month's sign-in grid, signs today and leads through the popups that follow. onShow
 * keeps the opener's callback and asks for the month; enterUi lays the grid out from the answer,
 * and does so again when a sign-in without an answer is looked up. A tap on today's cell goes
 * through sendSignCurDay to finishSignDay, then to the reward popup, the milestone box if one was
 * reached, and applyCloseRule. Cells and milestones are both drawn from m_config, so it has to be
 * set before either. However the dialog ends, clear passes on to handOver.
 */
#include "features/sign/CalendarSignView.h"

#include "base/MarkupFill.h"
#include "routes/Guide.h"
#include "routes/Lobby.h"
#include "routes/Shop.h"
#include "services/ExchangeGuide.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "stage/Animation.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// One round rests 800 ms, shrinks and grows twice in 400 ms, then rests 800 ms again, so the pairs
// of pulses are 1.6 s apart.
constexpr Millis pulseRest = 800ms;
constexpr Millis pulseStep = 100ms;
constexpr double pulseScale = 0.8;
const Point cellMiddle{72, 70};
const Point coverPlace{72, 70.5};
const Point stampPlace{70, 86};
// Under the cell's texts (2 in the layout), and the signed cover over them.
constexpr int sparkleZ = 1;
constexpr int coverZ = 3;
constexpr double stampScale = 0.7;
const Point pointsIconPlace{26, 56};
constexpr double pointsIconScale = 0.8;
// Under the grid: at the frame's own corner the line would run across its rim.
const Point continuousPlace{410, 48};
const QColor continuousInk{221, 160, 141};
constexpr int continuousSize = 22;
// The least the theme allows: the smaller English size would be unreadable.
constexpr int continuousSizeEnglish = 18;
const char* const signedName = "imgSigned";

} // namespace

CalendarSignView::CalendarSignView(Services& services, const Node& parent)
    : Dialog(services, "CalSignLayer"), m_services(services), m_parent(parent)
{
    // Nothing of the month shows before its answer: enterUi copies the template cell, and
    // makeToday moves the marker into today's cell. The box takes no touch here, as it is opened
    // only by openTreasure after a sign-in.
    m_cell.hide();
    m_select.hide();
    find("imgGetTreasure").hide();
    find("bfontContinDay").hide();
    find("imgBtnTreasure").setTouchEnabled(false);
    m_services.ui.onClick(find("btnClose"), [this] { onClose(); });
    // A release on the mask, without a sound.
    find("Panel_mask").onTap([this] { onClose(); });
    find("btnSvip").onTap([this] { openSvip(); });
}

void CalendarSignView::onEnter()
{
    const Node button = find("btnSvip");
    // The pulse repeats forever, so entering again must not start a second one over it.
    if (button.hasActions())
        return;
    button.run(repeatForever(sequence(delay(pulseRest), scaleTo(pulseStep, pulseScale), scaleTo(pulseStep, 1),
                                      scaleTo(pulseStep, pulseScale), scaleTo(pulseStep, 1), delay(pulseRest))));
}

void CalendarSignView::onShow(const RefreshData& data)
{
    // Kept until clear, which runs it only when the dialog closed itself.
    m_refreshCb = data.refreshCb;
    sendGetData();
}

void CalendarSignView::sendGetData()
{
    m_request.read<MonthConfig>(CMD::CLIENT_CAL_SIGN_INFO, Query("monthsign.getConf"),
                                [this](const MonthConfig& config) {
                                    // Copied, because day() points into this answer's list, while
                                    // handOver needs both cells when the dialog ends.
                                    m_day2 = config.day(2) ? std::optional(*config.day(2)) : std::nullopt;
                                    m_day7 = config.day(7) ? std::optional(*config.day(7)) : std::nullopt;
                                    enterUi(config);
                                    sendSVipDailyReward();
                                },
                                {.whenDown = WhenDown::Toast, .whenRefused = WhenRefused::Toast, .overlay = true});
}

void CalendarSignView::enterUi(const MonthConfig& config)
{
    // An empty month returns before anything is touched, so what was shown before stays.
    if (config.days.empty())
        return;
    // Set before setNextMilestone, which reads the milestones from it, and before addDay, which
    // reads the days from it, for some cells only a beat later.
    m_config = config;
    m_signedDays = config.signedDays;
    setNextMilestone(config.continueAward);
    setContinuous(config.continued);

    const int count = int(config.days.size());
    const double height = month::contentHeight(count);
    // Cells count sign-ins, not dates. With days 1, 2 and 5 signed, sequence is 3: on the 6th,
    // cell 4 is today's; on the 5th, today is done and no cell can be tapped.
    const bool doneToday = month::signedToday(config.signedDays, config.today);
    m_select.hide();
    // After an earlier layout the marker is a child of the old today's cell. Detached first, it is
    // not removed with the cells and can be added to a new one.
    m_select.detach();
    m_grid.content().removeAllChildren();
    m_grid.setContentSize({m_grid.width(), height});
    // The old cell is gone with the others. If today is already signed this stays empty, and
    // sendSignCurDay then does nothing.
    m_todayCell = {};
    // The callback below keeps this number and compares it with the count when it runs.
    const int layout = ++m_layouts;
    // The rows in view, and today's cell, come with the answer; the rest, out of sight above or below, a beat later.
    const double percent = month::scrollPercent(config.sequence, count);
    std::vector<int> later;
    for (int index = 0; index < count; ++index) {
        if (month::isInView(index + 1, percent, count) || index == config.sequence)
            addDay(index, height, doneToday);
        else
            later.push_back(index);
    }
    m_grid.scrollToPercent(percent);
    if (later.empty())
        return;
    m_grid.after(0ms, [this, later, height, doneToday, layout] {
        // Another month was laid out in between. It adds its own cells, and these would come on
        // top of them with an old height.
        if (layout != m_layouts)
            return;
        for (const int index : later)
            addDay(index, height, doneToday);
    });
}

void CalendarSignView::addDay(int index, double height, bool doneToday)
{
    const MonthDay& day = m_config.days[index];
    const int place = index + 1;
    const Node cell = m_cell.copy();
    cell.setName(QString("day%1").arg(place));
    cell.setAnchor(anchor::bottomLeft);
    cell.setPosition(month::cellPlace(place, height));
    m_grid.content().addChild(cell);
    fillDay(cell, day);
    // The last cell of each row, places 5, 10, 15 and so on, has its own background.
    if (place % month::columns == 0)
        cell.find<Picture>("bg").setPicture("calendarSign/bgSign2.png");
    cell.setTouchEnabled(false);
    // The first `sequence` cells are signed, and the one after them is today's unless today is
    // done. The cells beyond stay without a tap handler.
    if (place <= m_config.sequence)
        markSigned(cell);
    else if (place == m_config.sequence + 1 && !doneToday)
        makeToday(cell, day);
}

void CalendarSignView::fillDay(const Node& cell, const MonthDay& day) const
{
    cell.find<Label>("txtDay").setText(QString::number(day.number));
    if (!day.img.isEmpty())
        m_services.heads.download(m_services.addresses().sign + day.img, cell.find<Picture>("icon"));
    const Node badge = cell.find("bgTitle");
    badge.setVisible(day.svip > 0);
    badge.find<Label>("bfontSvip").setText(m_services.texts("cal_sign_svip_badge", day.svip));
    const QString chips = m_services.formats.number_format(day.reward) + m_services.texts("invite_active_coin");
    const bool english = m_services.config.language == Language::English;
    // The three texts belong to two arrangements, so all are hidden before one is chosen: txtNum1
    // alone for chips, or txtNum3 for points with txtNum2 for chips.
    for (const char* name : {"txtNum1", "txtNum2", "txtNum3"})
        cell.find(name).hide();
    // Decided by whether newuser is set, not by its amount, so a set 0 still shows a points line.
    // Past this return newuser can be read without a check.
    if (!day.newuser) {
        cell.find<Label>("txtNum1").setText(chips);
        cell.find("txtNum1").show();
        return;
    }
    const Picture points =
        cell.add<Picture>(english ? "common/icon_intergral_3.png" : "calendarSign/iconIntergral.png");
    points.setName("imgPoints");
    points.setAnchor(anchor::centre);
    points.setPosition(pointsIconPlace);
    if (english) {
        points.setScale(pointsIconScale);
        points.setMirrored(true);
    }
    const Label pointsText = cell.find<Label>("txtNum3");
    pointsText.setText("+" + m_services.formats.number_format(*day.newuser) +
                       m_services.texts(english ? "cal_sign_intergral" : "invite_active_intergral"));
    pointsText.show();
    cell.find<Label>("txtNum2").setText(chips);
    cell.find("txtNum2").show();
}

void CalendarSignView::markSigned(const Node& cell) const
{
    // The cover's name marks a cell as signed, so a second call adds no second cover and stamp.
    if (cell.findIfAny(signedName))
        return;
    const Picture cover = cell.add<Picture>("calendarSign/bgSignMask.png");
    cover.setName(signedName);
    cover.setSize(cell.size());
    cover.setAnchor(anchor::centre);
    cover.setPosition(coverPlace);
    cover.setZOrder(coverZ);
    const Picture stamp = cell.add<Picture>("common/icon_received_2.png");
    stamp.setName("imgStamp");
    stamp.setAnchor(anchor::centre);
    stamp.setPosition(stampPlace);
    stamp.setScale(stampScale);
    stamp.setZOrder(coverZ + 1);
    cell.setTouchEnabled(false);
}

void CalendarSignView::makeToday(const Node& cell, const MonthDay& day)
{
    m_todayCell = cell;
    m_todayDay = day;
    // Order 5 puts the marker above the cover (3) and the stamp (4). It has no parent at this
    // point, since enterUi detached it.
    cell.addChild(m_select, 5);
    m_select.setAnchor(anchor::centre);
    m_select.setPosition(cellMiddle);
    m_select.show();
    if (const Node old = cell.findIfAny("sparkle"))
        old.remove();
    const auto sparkle = cell.add<Animation>("piaoxingxing");
    sparkle.setName("sparkle");
    sparkle.setZOrder(sparkleZ);
    sparkle.setPosition(cellMiddle);
    sparkle.loop("piaoxingxing");
    // The handler takes no cell: sendSignCurDay works on m_todayCell, set above.
    cell.onTap([this] {
        m_services.sound.playSound("sound_hall_click");
        sendSignCurDay();
    });
}

void CalendarSignView::setContinuous(int continued)
{
    // The line is built anew for each count, so the old one is removed first, or both would show.
    if (const Node old = m_frame.findIfAny("txtContinue"))
        old.remove();
    const bool english = m_services.config.language == Language::English;
    // Only English has a separate ending for a count of 0 or 1; from 2 on, and in other languages
    // at any count, cal_sign_contin2 is used.
    const QString tail = english && continued <= 1 ? "cal_sign_contin3" : "cal_sign_contin2";
    const QString ink = continuousInk.name();
    // arg() fills the size and both places of the colour (221, 160, 141 becomes #dda08d) and
    // leaves each %s for fillMarkup, which gets the two texts and the count in that order.
    const QString markup = fillMarkup(QString("<default size=%1/><text color=%2>%s</text><text color=#FFFFFF>%s</text>"
                                              "<text color=%2>%s</text>")
                                          .arg(english ? continuousSizeEnglish : continuousSize)
                                          .arg(ink),
                                      m_services.texts("cal_sign_contin1"), continued, m_services.texts(tail));
    const auto line = m_frame.add<RichLabel>(m_services.stage, markup);
    line->setName("txtContinue");
    line->setAnchor(anchor::centre);
    line->setPosition(continuousPlace);
}

void CalendarSignView::setNextMilestone(int taken)
{
    const Node label = find("bfontContinDay");
    // Reads m_config.milestones, so the month has to be stored before this is called.
    const auto next = month::nextMilestone(m_config.milestones, taken);
    // A month without milestones has no box to show.
    find("imgBtnTreasure").setVisible(next.has_value());
    label.setVisible(next.has_value());
    if (next)
        Label::from(label).setText(m_services.texts("cal_sign_box_days", *next));
    // With milestones 3, 7 and 15 and 15 taken, nextMilestone still gives 15, so the box stays and
    // this picture appears with it.
    find("imgGetTreasure").setVisible(month::isLastMilestone(m_config.milestones, taken));
}

void CalendarSignView::sendSignCurDay()
{
    // finishSignDay empties m_todayCell, so a tap after a finished sign-in ends here.
    if (!m_todayCell)
        return;
    // The value is only what Unsettled<bool> asks for; both handlers given to m_unsettled ignore
    // it. A failure goes to unanswered(), and whether the sign-in went is then found out by
    // askWhetherSigned.
    m_unsettled.send(true, [&] {
        return m_request.change<MonthSignResult>(
            CMD::CLIENT_CAL_SIGN_CUR_DAY, Query("monthsign.signin"),
            [this](const MonthSignResult& result) {
                // Reported first, because finishSignDay can go as far as closing the dialog when
                // no popup opens.
                m_unsettled.answered();
                finishSignDay(result);
            },
            {.hold = Held::screen(), .whenRefused = WhenRefused::Toast, .onFailure = m_unsettled.unanswered()});
    });
}

void CalendarSignView::askWhetherSigned(std::function<void(bool went)> told)
{
    m_request.read<MonthConfig>(CMD::CLIENT_CAL_SIGN_INFO, Query("monthsign.getConf"),
                                [this, told = std::move(told)](const MonthConfig& config) {
                                    // The fresh month is shown before the verdict is passed on.
                                    // Even a month without cells, which enterUi skips, still gives
                                    // an answer through told.
                                    enterUi(config);
                                    told(month::signedToday(config.signedDays, config.today));
                                });
}

void CalendarSignView::finishSignDay(const MonthSignResult& result)
{
    m_signedHere = true;
    // applyCloseRule and handOver both count these days, so they must include today's before any
    // popup callback runs.
    m_signedDays = result.signedDays;
    // Only the picture of the chips reward comes from here; without a stored day it is empty.
    const MonthDay day = m_todayDay.value_or(MonthDay{});
    // Taken out and emptied in one step, so that no later tap can sign this cell again.
    if (const Node cell = std::exchange(m_todayCell, {})) {
        m_select.hide();
        if (const Node sparkle = cell.findIfAny("sparkle"))
            sparkle.remove();
        markSigned(cell);
        cell.setTouchEnabled(false);
    }
    setContinuous(result.continued);

    const bool english = m_services.config.language == Language::English;
    RewardPopupData popup;
    if (result.goldaward > 0)
        popup.list.push_back(
            {.name = m_services.formats.getStringGold(result.goldaward) + m_services.texts("invite_active_coin"),
             .img = day.img,
             .dUrl = m_services.addresses().sign + day.img});
    if (result.pointCard > 0) {
        RewardShown points{.name = m_services.formats.getStringGold(double(result.pointCard)) +
                                   m_services.texts("invite_active_intergral")};
        if (english) {
            points.imgPath = "Hall/common/icon_intergral_3.png";
        } else {
            points.img = "2.png";
            points.dUrl = m_services.addresses().reward + points.img;
        }
        popup.list.push_back(points);
    }
    const std::optional<MilestoneReached> reached = result.continueInfo;
    // Runs when the reward popup is done, long after `result` is gone, so the milestone is
    // captured by value.
    const Callback next = owner().guard([this, reached] {
        if (reached)
            openTreasure(*reached);
        else
            applyCloseRule();
    });
    popup.refreshCb = next;
    // A popup that cannot open holds up nothing.
    if (!m_services.dialogs.showDialog(routes::CalSignRewardView, popup))
        next();
}

void CalendarSignView::openTreasure(const MilestoneReached& reached)
{
    // Second half of the chain: the box opens into its own reward popup, and only when that is
    // done does the milestone move on. Each step that cannot open its dialog calls the next one
    // itself, so applyCloseRule is reached either way.
    const Callback opened = owner().guard([this, reached] {
        RewardPopupData popup;
        for (const QString& reward : reached.reward) {
            // "12-500-x" gives the picture 12.png and the amount 500 followed by x. value()
            // returns an empty text for a part that is not there, so a reward without a unit works
            // too.
            const QStringList parts = reward.split('-');
            const QString file = parts.value(0) + ".png";
            // The unit word, when there is one, follows the amount as the server writes it.
            const QString name = m_services.formats.getStringGold(parts.value(1)) + parts.value(2);
            popup.list.push_back({.name = name, .img = file, .dUrl = m_services.addresses().reward + file});
        }
        const Callback closed = owner().guard([this, reached] {
            // Shown and stored together, so m_config agrees with the box until the month is read
            // again.
            setNextMilestone(reached.continueday);
            m_config.continueAward = reached.continueday;
            applyCloseRule();
        });
        popup.refreshCb = closed;
        if (!m_services.dialogs.showDialog(routes::CalSignRewardView, popup))
            closed();
    });
    if (!m_services.dialogs.showDialog(routes::CalSignTreasureView, {.refreshCb = opened}))
        opened();
}

void CalendarSignView::applyCloseRule()
{
    // A player on the day of registration with a single sign-in is let go at once, even if an SVIP
    // award waits. Otherwise the dialog stays only if a check has already said so; with no such
    // answer yet, it closes.
    const bool firstOfNewPlayer = m_signedDays.size() == 1 && m_services.userInfo.registerDays == 0;
    if (firstOfNewPlayer || !m_svipHasDaily)
        onClose();
}

void CalendarSignView::sendSVipDailyReward()
{
    m_request.read<AwardCheck>(CMD::CLIENT_CAL_SIGN_HALL_SVIP, Query("svip.checkAward"),
                               [this](const AwardCheck& check) {
                                   if (check.waiting)
                                       m_svipHasDaily = true;
                               });
}

void CalendarSignView::openSvip()
{
    // The award dialog decides by its argument: true closes the calendar as its own button would,
    // false keeps it and asks again whether an award waits.
    m_services.dialogs.showSubDialog(*this, routes::CalSignSvipView, {.refreshUiCb = owner().guard([this](bool close) {
        if (close)
            onClose();
        else
            sendSVipDailyReward();
    })});
}

void CalendarSignView::onClose()
{
    // Set before clearDialog, because clear reads it to tell this close from one made by others.
    m_closedItself = true;
    clearDialog();
}

void CalendarSignView::clear()
{
    if (m_closedItself) {
        // Emptied before it is called, so the opener's callback cannot run a second time.
        if (const Callback refresh = std::exchange(m_refreshCb, {}))
            refresh();
        m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Task);
    }
    handOver();
}

void CalendarSignView::handOver()
{
    QueueMgr& queue = m_services.queue;
    Onboarding* guide = m_services.guide.get();
    // m_signedHere rules out a month that already had its one sign-in when the dialog opened.
    const bool firstSignIn = m_signedHere && m_signedDays.size() == 1;
    if (firstSignIn && m_day2 && m_day2->newuser && guide && !guide->isFinish()) {
        // t2 is always sent: a month whose day 7 gives no points, or that has no day 7, sends "0".
        const QString day7 = m_day7 && m_day7->newuser ? QString::number(*m_day7->newuser) : QString("0");
        queueExchangeGuide(m_services, {.type = 2, .t1 = QString::number(*m_day2->newuser), .t2 = day7});
    }
    const Node host = m_parent ? m_parent : m_services.stage.runningScene().node();
    // Captures the services and not `this`, as the dialog is not kept after closing. The guide is
    // looked up again when the callback runs, since it may be gone by then.
    queue.endCallback(host.owner(), [&services = m_services] {
        if (services.guide)
            services.guide->continueGuide();
    });
    // Comes last, so that the exchange guide and the end callback are already in place when the
    // queue is worked off.
    queue.dealDiaLog();
}

} // namespace quorvel
