/*
 * Shows a list of tasks and lets the player claim their chips one by one or all at once. Opening
 * asks for the list; its reply replaces all rows, which are then built from m_tasks, and actionOf
 * decides what each row's button does. A claim passes through m_unsettled, and its reply starts a
 * celebration that reads the list again and keeps taps out until it ends. When a claim ends
 * without its reply, the list is read to find out whether it went.
 */
#include "features/tasks/RewardLayer.h"

#include "features/tasks/Jumps.h"
#include "routes/Lobby.h"
#include "routes/Read.h"
#include "routes/Rewards.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "ui/Rain.h"
#include "wire/Commands.h"
#include "wire/statusnote.pb.h"

namespace quorvel {
namespace {

// Marks the empty delay that celebrate puts on the layout, by which isGateOpen tells that a
// celebration runs.
constexpr int celebrationTag = 0x7a5c;
const QColor secondLine{255, 224, 118};
constexpr int titleSize = 26;

// Tasks of these classes are never claimed from their row: actionOf gives them Go while open and
// Check once their status is 1, and both lead to jump.
bool isAlwaysJump(const QString& parentClass)
{
    return parentClass == "login" || parentClass == "bankrupt" || parentClass == "monthsign";
}

} // namespace

QString RewardLayer::pictureOf(Gallery& gallery, const TaskRow& task)
{
    // The most particular picture that there is: of the class and its type, of the class, or of any task.
    const QString kind = "task/" + task.parent_class;
    // For class "play" and type "win" the names tried are task/play-win, then task/play; the
    // fallback below is returned without asking the gallery.
    for (const QString& name : {kind + "-" + task.type, kind}) {
        if (gallery.has(name))
            return name;
    }
    return "task/any";
}

// The status goes before the progress: a task with status 1 never gives Claim, whatever its count.
// Otherwise 5 of 5 gives Claim and 3 of 5 gives Go, unless the class is one that jumps.
// askWhetherClaimed relies on the same answer, so a change here also changes what counts as a
// claim that went.
RewardLayer::RowAction RewardLayer::actionOf(const TaskRow& task)
{
    const bool jumps = isAlwaysJump(task.parent_class);
    if (task.status == 1)
        return jumps ? RowAction::Check : RowAction::None;
    if (jumps)
        return RowAction::Go;
    return task.u_number >= task.number ? RowAction::Claim : RowAction::Go;
}

int RewardLayer::percentOf(const TaskRow& task)
{
    // Keeps a target of zero out of the division below.
    if (task.number <= 0)
        return 0;
    // Rounded down, so 199 of 200 gives 99 and the bar is full only when the task is; 7 of 5 would
    // be 140 and is cut to 100.
    return std::clamp(int(std::floor(double(task.u_number) / task.number * 100)), 0, 100);
}

RewardLayer::RewardLayer(Services& services, const Node& parent)
    : Dialog(services, "Reward"), m_services(services), m_parent(parent)
{
    // The frame stays hidden until onShow and the claim-all button until the first list. The
    // template itself stays hidden; the rows made from it are shown one by one.
    find("bg1").hide();
    m_getAll.hide();
    m_template.hide();
    // The gate is asked at the tap, so neither of these two closes the dialog while a celebration
    // runs.
    const auto closing = [this] {
        if (isGateOpen())
            clearDialog();
    };
    find("Panel_1").onTap(closing);
    find("close").onTap(closing);
    m_getAll.onTap([this] {
        if (isGateOpen())
            sendGetTaskMore();
    });
}

void RewardLayer::onShow(const RefreshData& data)
{
    // Kept for jump, which hands it on to wherever the task leads.
    m_refreshCb = data.refreshCb;
    const Node frame = find("bg1");
    frame.show();
    frame.setScale(0.8);
    frame.run(scaleTo(100ms, 1));
    sendTaskList();
}

bool RewardLayer::isGateOpen() const
{
    // A claim that waits holds the whole list, which then takes no taps at all.
    return !layout().hasActions(celebrationTag);
}

void RewardLayer::sendTaskList(bool overlay)
{
    m_request.read<TaskList>(CMD::CLIENT_TASK_LIST, Query("task.getList").add("scmd", 126),
                             [this](const TaskList& list) { onTaskList(list); }, {.overlay = overlay});
}

void RewardLayer::onTaskList(const TaskList& list)
{
    // Copied, because the rows are built over later frames, after this handler has returned.
    m_tasks = list.rows;
    const bool any = list.anyToClaim;
    m_getAll.setFace(any ? "common/btn_yl_11.png" : "common/btn_gy_11.png");
    // With nothing to claim the button still shows, but with its other face and without taps.
    m_getAll.setTouchEnabled(any);
    m_getAll.show();
    m_list.clear();
    // Rows are built one a frame, from the first, so a long list never holds up a frame.
    m_builder.renew();
    // Goes back to the first row together with the renewed lifetime: a chain left from a former
    // list would otherwise go on and advance the same index.
    m_nextRow = 0;
    buildNextRow();
}

// Each call builds one row and books the next under m_builder's owner, so renewing m_builder ends
// the chain. It stops by itself after the last row, and an empty list builds nothing.
void RewardLayer::buildNextRow()
{
    if (m_nextRow >= m_tasks.size())
        return;
    const Node row = m_list.append(m_template);
    row.show();
    initData(row, m_tasks[m_nextRow++]);
    m_services.clock.nextFrame(m_builder.owner(), [this] { buildNextRow(); });
}

void RewardLayer::initData(const Node& row, const TaskRow& task)
{
    row.find("imgGray").hide();
    const QStringList parts = task.name.split('@');
    const Label title = row.find<Label>("Text_des");
    // A task without a bar shows its whole title on one line, however many parts it has; with a bar, a title of
    // three parts or more shows no line at all.
    const bool oneLine = parts.size() == 1 || task.number == 0;
    title.setText(oneLine ? parts.join(' ') : QString());
    title.setVisible(oneLine);
    // With a bar, "Win@Today" becomes two labels, "Win" in white above and "Today" in the second
    // colour below; without one it is the single line "Win Today".
    if (parts.size() == 2 && !oneLine) {
        for (int line = 0; line < 2; ++line) {
            const Label text = Label::make(stage(), parts[line], titleSize, line == 0 ? QColor(Qt::white) : secondLine);
            text.setName(line == 0 ? "txtTitle1" : "txtTitle2");
            text.setFitWidth(370);
            text.setAnchor(anchor::left);
            text.setPosition(278, line == 0 ? 94 : 66);
            row.addChild(text);
        }
    }
    const Node bar = row.find("Image_loading_bg");
    if (task.number == 0) {
        bar.hide();
        title.setAnchor(anchor::left);
        title.setPosition(278, 60);
    } else {
        bar.show();
        bar.find<Label>("Text_preant").setText(QString("%1/%2").arg(task.u_number).arg(task.number));
        bar.find<ProgressBar>("LoadingBar_num").setPercent(percentOf(task));
    }
    // The picture of its kind stands until the server's own arrives, and stays when that fails.
    const auto icon = row.find<Picture>("Image_icon");
    icon.setPicture(pictureOf(stage().gallery(), task));
    const QString folder = m_services.addresses().task;
    m_services.heads.download(folder + task.icon, icon);
    const Node reward = row.find("reward");
    reward.setVisible(task.prop_num > 0);
    reward.find<Label>("txtReward").setText(m_services.formats.number_format(task.prop_num));

    const Button button = row.find<Button>("Button_lingqu");
    const Label caption = button.find<Label>("txt");
    const RowAction action = actionOf(task);
    // A finished task of a class that jumps has the action Go, yet this gives it the face and
    // caption of a claim. Its tap still jumps, since the action alone decides what the tap does.
    const bool claimable = task.status != 1 && task.u_number >= task.number;
    button.setOpacity(255);
    switch (action) {
    case RowAction::Claim:
    case RowAction::Check:
        button.setFace("common/btn_circ_yl_01.png");
        break;
    case RowAction::Go:
        button.setFace(claimable ? "common/btn_circ_yl_01.png" : "common/btn_circ_bu_01.png");
        break;
    case RowAction::None:
        button.setFace("common/icon_received_1.png");
        button.setOpacity(103);
        break;
    }
    caption.setText(action == RowAction::None    ? QString()
                    : action == RowAction::Check ? m_services.texts("txt_check")
                    : claimable                  ? m_services.texts("txt_receive")
                                                 : m_services.texts("txt_go_to"));
    row.find("imgGray").setVisible(task.status == 1);
    // The task is captured by value, since m_tasks is replaced when a new list arrives. The gate
    // is asked at the tap, as a celebration may start long after the row was built.
    button.onTap([this, task, action] {
        if (!isGateOpen() || action == RowAction::None)
            return;
        if (action == RowAction::Claim)
            return sendGetTask(task.id);
        jump(task);
    });
    // After the tap's handler, which makes a node touchable: a claimed task's mark takes no tap.
    button.setTouchEnabled(action != RowAction::None);
}

void RewardLayer::jump(const TaskRow& task)
{
    // The jump comes before the closing: the dialog is not kept once closed, and the jump still
    // needs its members.
    jumpTo(m_services, JumpFrom::TaskList, m_parent, task.parent_class, task.level, task.type, m_refreshCb);
    clearDialog();
}

void RewardLayer::sendGetTask(int id)
{
    m_unsettled.send(id, [&] {
        return m_request.change<TaskReward>(CMD::CLIENT_GET_TASK, Query("task.getReward").add("task_id", id),
                                            [this](const TaskReward& reward) {
                                                // Settled before the celebration, which reads the
                                                // list again and so must not find this claim still
                                                // open.
                                                m_unsettled.answered();
                                                celebrate(reward.chips);
                                            },
                                            {.hold = layout(), .onFailure = m_unsettled.unanswered()});
    });
}

void RewardLayer::sendGetTaskMore()
{
    // One claim and the claim of all are recorded in the same m_unsettled; everyTask stands where
    // a task's id would, and askWhetherClaimed tells the two apart by it.
    m_unsettled.send(everyTask, [&] {
        return m_request.change<TaskRewards>(CMD::CLIENT_GET_TASK_MORE, Query("task.getAllReward").add("scmd", 126),
                                             [this](const TaskRewards& rewards) {
                                                 m_unsettled.answered();
                                                 celebrate(rewards.chips);
                                             },
                                             {.hold = layout(), .onFailure = m_unsettled.unanswered()});
    });
}

void RewardLayer::askWhetherClaimed(int id, std::function<void(bool went)> told)
{
    m_request.read<TaskList>(CMD::CLIENT_TASK_LIST, Query("task.getList").add("scmd", 126),
                             [this, id, told = std::move(told)](const TaskList& list) {
                                 // The rows are renewed before the verdict is given, so the player
                                 // sees the list that it rests on.
                                 onTaskList(list);
                                 if (id == everyTask)
                                     return told(!list.anyToClaim);
                                 // A task gone from the list counts as claimed, like one whose
                                 // button is no longer Claim. For an ordinary task at 5 of 5,
                                 // status 1 tells true, while a status still 0 tells false.
                                 const auto task = std::ranges::find(list.rows, id, &TaskRow::id);
                                 told(task == list.rows.end() || actionOf(*task) != RowAction::Claim);
                             });
}

void RewardLayer::celebrate(Chips chips)
{
    // The list comes again behind the celebration, which holds the taps anyway.
    sendTaskList(false);
    m_services.ui.showToast(
        m_services.texts("get_chips", m_services.formats.number_format(chips)), UiMgr::top,
        {m_services.ui.onScene("coinBg"), find("titleTag"), find("ListView_task"), find("getAllBtn")});
    GoldAnimation(layout(), m_services.sound, celebration);
    // The delay does nothing when it ends; its presence under the tag is what keeps isGateOpen
    // false for the two seconds.
    layout().after(
        celebration, [] {}, celebrationTag);
}

void RewardLayer::clear()
{
    // Ends the row building that may still be booked for the next frame.
    m_builder.renew();
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Task);
}

} // namespace quorvel
