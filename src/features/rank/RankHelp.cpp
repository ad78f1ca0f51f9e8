/*
 * Rebuilds one scrolling list from nothing for each tab. The weekly tab asks the server at every
 * tap and draws from the reply; the wealth tab draws at once from the reply kept in m_rules, so it
 * stays empty until a first reply has come. Both end in updataList, which appends the rule text,
 * the countdown and the prizes in that order and leaves out a part that has no content.
 */
#include "features/rank/RankHelp.h"

#include "base/Utf8.h"
#include "features/rank/RankRules.h"
#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr double textMargin = 24;

} // namespace

RankHelp::RankHelp(Services& services) : Dialog(services, "RankHelp"), m_services(services)
{
    const auto tab = [this](const QString& name, Callback callback) {
        const Node root = find(name);
        return TabRecord{.root = root,
                         .node = root.find("bg"),
                         .node2 = root.find("title"),
                         .bg1 = "common/btn_select_1.png",
                         .bg2 = "common/btn_select_2.png",
                         .fgTxt = true,
                         .callback = std::move(callback)};
    };
    // The wealth tab passes the text alone, so the default arguments of updataList drop the
    // countdown and the prizes.
    m_tabs = {tab("tabWin", [this] { sendTopRule(); }),
              tab("tabWealth", [this] { updataList(m_rules ? m_rules->wealthrule : QString()); })};
    UiMgr::tabMgrEx(m_tabs);
    m_tabs[0].draw(true);
    m_tabs[1].draw(false);
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void RankHelp::onShow()
{
    sendTopRule();
}

void RankHelp::sendTopRule()
{
    m_request.read<RankRules>(CMD::CLTENT_TOP_RULE, Query("rank.config"),
                              [this](const RankRules& rules) { onReceiverTopRule(rules); });
}

void RankHelp::onReceiverTopRule(const RankRules& rules)
{
    m_rules = rules;
    updataList(rules.winchipsrule, rules.reward, rules.time);
}

void RankHelp::updataList(const QString& text, const std::vector<Chips>& rewards, qint64 seconds) const
{
    const auto list = find<ListView>("lvRule");
    list.clear();
    if (!text.isEmpty()) {
        const Node item = list.append(find<Template>("ruleText"));
        // The row takes its height from a second label that is given the same text first: a text
        // 300 high makes a row of 324.
        const auto measure = find<Label>("measure");
        measure.setText(text);
        item.setSize({item.width(), measure.textSize().height() + textMargin});
        item.find<Label>("txt").setText(text);
    }
    countDownTime(seconds);
    if (!rewards.empty()) {
        const Node table = list.append(find<Template>("rewards"));
        for (int place = 1; place <= rewardPlaces; ++place) {
            const Node row = table.find(QString("place%1").arg(place));
            // A place that the reply gives no prize for is left out.
            row.setVisible(place <= std::ssize(rewards));
            row.find<Label>("txtPlace").setText(m_services.texts("rank_place", place));
            // Places count from 1 and the vector from 0, so this test also guards the index: with
            // three rewards, place 3 reads rewards[2] and place 4 reads nothing.
            if (place <= std::ssize(rewards))
                row.find<Label>("txtNum").setText(m_services.formats.number_format(rewards[size_t(place - 1)]));
        }
    }
    list.scrollToStart();
}

void RankHelp::countDownTime(qint64 seconds) const
{
    if (seconds <= 0)
        return;
    const Node item = find<ListView>("lvRule").append(find<Template>("countdown"));
    const auto label = item.find<Label>("txt");
    // The end is fixed once as a moment and each write subtracts the clock from it, so a late tick
    // doesn't make the countdown drift. The lambda holds its label and this end by value, because
    // it outlives the call.
    const Millis end = m_services.clock.now() + std::chrono::seconds(seconds);
    const auto write = [this, label, end] {
        const qint64 left = std::chrono::duration_cast<std::chrono::seconds>(end - m_services.clock.now()).count();
        label.setText(
            countdownText(m_services.texts("rank_help_countdown_tips"), m_services.texts("countdown_day"), left));
        // At the week's end it rests at nought: a new week's time comes with the next tap of the weekly tab.
        if (left <= 0)
            label.stopAllActions();
    };
    write();
    label.every(1s, write);
}

} // namespace quorvel
