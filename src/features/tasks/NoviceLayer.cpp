/*
 * Shows the newcomer tasks as rows, each unclaimed one with a button that either claims its reward
 * or jumps to where the task is done. onShow rebuilds the countdown and all rows from the list it
 * gets. A claim goes through m_unsettled: a reply opens the reward popup, while a lost one is
 * settled by reading the list again, which also redraws the rows. The popup carries a callback
 * that asks the lobby for a fresh list.
 */
#include "features/tasks/NoviceLayer.h"
#include "routes/Read.h"

#include "features/tasks/Jumps.h"
#include "routes/Lobby.h"
#include "services/Services.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr int chipsProp = 1;
constexpr int pointsProp = 2;
const Point countDownPlace{780, 610};
const Point titlePlace{20, 58};
constexpr double titleWidth = 420;
constexpr int titleSize = 24;

} // namespace

NoviceLayer::RowState NoviceLayer::stateOf(const NoviceTask& task)
{
    // Progress is tested before status: 2 of 3 is Go whatever the status. At 3 of 3, status 0 is
    // Claim and any other value is Done.
    if (task.u_number < task.number)
        return RowState::Go;
    return task.status == 0 ? RowState::Claim : RowState::Done;
}

QString NoviceLayer::rewardText(const std::vector<NoviceTask::Reward>& rewards, const Formats& formats,
                                const LanguageMgr& texts)
{
    // A single reward is its plain amount, without a unit word.
    if (rewards.size() == 1)
        return "x" + QString::number(rewards.front().prop_num);
    // Chips first, whatever the order of the entries, so that neither hides the other.
    QStringList lines;
    for (const int prop : {chipsProp, pointsProp}) {
        // Among several rewards, one whose prop_id is neither chips nor points gets no line. No
        // rewards at all give an empty text.
        for (const NoviceTask::Reward& reward : rewards) {
            if (reward.prop_id != prop)
                continue;
            lines.append(prop == chipsProp
                             ? "x" + formats.getStringGold(double(reward.prop_num)) + texts("invite_active_coin")
                             : "x" + QString::number(reward.prop_num) + texts("invite_active_intergral"));
        }
    }
    return lines.join('\n');
}

std::optional<NoviceRewards> NoviceRewards::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    NoviceRewards rewards;
    // Items that are no objects are skipped. An empty array is still a good reply, with no
    // entries, and not a failure.
    for (const Json& item : data.items()) {
        if (item.isObject())
            rewards.entries.push_back({.note = textOf(item["note"], noteLimit), .img = textOf(item["img"], imgLimit)});
    }
    return rewards;
}

NoviceLayer::NoviceLayer(Services& services, const Node& parent)
    : Dialog(services, "NoviceLayer"), m_services(services), m_parent(parent)
{
    m_template.hide();
    m_services.ui.onClick(find("Button_close"), [this] { close(); });
    find("Panel_mask").onTap([this] { close(); });
}

void NoviceLayer::close()
{
    clearDialog();
}

void NoviceLayer::onShow(const NoviceList& list)
{
    // onShow can run again on the same dialog, as it does from askWhetherClaimed, so the old
    // countdown has to go before another is added.
    if (const Node old = layout().findIfAny("txtCountDown"))
        old.remove();
    const auto countDown =
        layout().add<RichLabel>(m_services.stage, m_services.texts.markup("novice_count_down", list.trainday));
    countDown->setName("txtCountDown");
    countDown->setAnchor(anchor::bottomLeft);
    countDown->setPosition(countDownPlace);
    countDown->setZOrder(1);

    m_list.clear();
    for (size_t index = 0; index < list.taskList.size(); ++index) {
        // The template was hidden in the constructor, so a row made from it has to be shown. Names
        // count from 1: the first row is "task1".
        const Node row = m_list.append(m_template);
        row.setName(QString("task%1").arg(index + 1));
        row.show();
        fillRow(row, list.taskList[index]);
    }
}

void NoviceLayer::fillRow(const Node& row, const NoviceTask& task)
{
    row.find<Label>("Text_account").setText(rewardText(task.reward, m_services.formats, m_services.texts));
    // The title is added and not looked up, so filling the same row twice would leave two titles
    // in it; onShow makes new rows each time.
    const auto title = row.add<RichLabel>(
        m_services.stage,
        RichOptions{.fontSize = titleSize, .fontColor = QColor(Qt::white), .valign = RichVAlign::Center});
    title->setRichString(task.name);
    title->setName("txtTitle");
    title->setAnchor(anchor::left);
    title->setPosition(titlePlace);
    // A title 600 wide is scaled by 420 / 600 = 0.7 to fit; a shorter one keeps its size.
    if (title->width() > titleWidth)
        title->setScale(titleWidth / title->width());
    // Only a row that is still there takes its picture.
    const QString base = m_services.addresses().cdn;
    if (!task.icon.isEmpty())
        m_services.heads.download(base + task.icon, row.find<Picture>("Image_prop"));

    const Label progress = row.find<Label>("Text_process");
    progress.setText(QString("%1/%2").arg(task.u_number).arg(task.number));
    const Button button = row.find<Button>("Button_go");
    const RowState state = stateOf(task);
    progress.setVisible(state != RowState::Done);
    button.setVisible(state != RowState::Done);
    row.find("Image_done").setVisible(state == RowState::Done);
    row.find("Image_mask").setVisible(state == RowState::Done);
    // The button of a claimed row is hidden, so it needs neither a title nor a handler.
    if (state == RowState::Done)
        return;
    if (state == RowState::Claim) {
        button.setFace("Hall/common/btn_yl_12.png");
        button.setTitle(m_services.texts("txt_receive"));
        // The handler copies the task, because the list it came from may be gone by the time of
        // the click.
        m_services.ui.onClick(button, [this, task] { sendClaim(task); });
        return;
    }
    // Other unfinished tasks keep the title that the row's button already has.
    if (task.parent_class == "pay")
        button.setTitle(m_services.texts("txt_go_to_top_up"));
    m_services.ui.onClick(button, [this, task] { jump(task); });
}

void NoviceLayer::sendClaim(const NoviceTask& task)
{
    // A claim that waits holds the whole list, its close and its mask too, so that its reward is shown when it comes.
    m_unsettled.send(task.id, [&] {
        return m_request.change<NoviceRewards>(CMD::CLIENT_ACTIVE_TASK_REWARD,
                                               Query("novice.getReward").add("task_id", task.id),
                                               [this](const NoviceRewards& rewards) {
                                                   // The claim is marked as settled before its reward
                                                   // is shown. Without a reply, the failure handler
                                                   // passed below leaves it to askWhetherClaimed.
                                                   m_unsettled.answered();
                                                   showReward(rewards);
                                               },
                                               {.hold = layout(), .onFailure = m_unsettled.unanswered()});
    });
}

void NoviceLayer::askWhetherClaimed(const QString& id, std::function<void(bool went)> told)
{
    m_request.read<NoviceList>(CMD::NOVICE_GETLIST, Query("novice.getList"),
                               [this, id, told = std::move(told)](const NoviceList& list) {
                                   onShow(list);
                                   const auto task = std::ranges::find(list.taskList, id, &NoviceTask::id);
                                   // The claim went if the task is no longer listed or can no
                                   // longer be claimed. A task still at 3 of 3 with status 0 reads
                                   // as Claim, so told gets false.
                                   told(task == list.taskList.end() || stateOf(*task) != RowState::Claim);
                               });
}

void NoviceLayer::showReward(const NoviceRewards& rewards)
{
    const QString base = m_services.addresses().reward;
    RewardPopupData popup;
    for (const NoviceRewards::Entry& entry : rewards.entries)
        popup.list.push_back({.name = entry.note, .img = entry.img, .dUrl = base + entry.img});
    // The lobby answers with a fresh list in place of this one.
    popup.refreshCb = [&services = m_services] { services.lobby.noviceWanted.notify(); };
    // The popup's callback holds the services and not this dialog, so it does not need the dialog
    // to be there when it runs.
    m_services.dialogs.showDialog(routes::CalSignRewardView, popup);
}

void NoviceLayer::jump(const NoviceTask& task)
{
    // The jump comes first because task belongs to the handler of a button in this dialog, so it
    // is read before the dialog is cleared. What opens gets m_parent as its parent, not this
    // dialog.
    jumpTo(m_services, JumpFrom::NoviceList, m_parent, task.parent_class, task.level, task.type);
    clearDialog();
}

void NoviceLayer::clear()
{
    // There may be no guide; when there is one, it goes on from here.
    if (m_services.guide)
        m_services.guide->continueGuide();
}

} // namespace quorvel
