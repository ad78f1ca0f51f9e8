// The lobby's task list: each task with its picture, title and progress, and one button that claims its chips or
// leads to where it is done; and a button that claims every finished task at once.
#pragma once

#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Gallery.h"
#include "stage/Scrolling.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {

class RewardLayer final : public Dialog {
public:
    static constexpr Millis celebration = 2s;

    // What a row's button does.
    enum class RowAction { Claim, Go, Check, None };
    static RowAction actionOf(const TaskRow& task);
    // Whole percent of the bar, at most 100.
    static int percentOf(const TaskRow& task);
    // The row's picture by the kind of task, for as long as the server's own is not there.
    static QString pictureOf(Gallery& gallery, const TaskRow& task);

    RewardLayer(Services& services, const Node& parent);

    void onShow(const RefreshData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;

private:
    void sendTaskList(bool overlay = true);
    void onTaskList(const TaskList& list);
    void buildNextRow();
    void initData(const Node& row, const TaskRow& task);
    void sendGetTask(int id);
    void sendGetTaskMore();
    void celebrate(Chips chips);
    // A claim whose answer never came went if the list, read after it, has nothing more to claim of it.
    void askWhetherClaimed(int id, std::function<void(bool went)> told);
    // Closed from a claim's tap until shortly after its reply.
    bool isGateOpen() const;
    void jump(const TaskRow& task);

    Services& m_services;
    Node m_parent;
    ListView m_list = find<ListView>("ListView_task");
    Template m_template = find<Template>("Panel_item");
    Button m_getAll = find<Button>("getAllBtn");
    std::vector<TaskRow> m_tasks;
    size_t m_nextRow = 0;
    Callback m_refreshCb;
    Lifetime m_builder{owner()};
    // The claim on its way (a task's id, or `everyTask`), and the one that ended without its answer: nothing is
    // claimed again until the list says whether it was. The list it read shows what became of it.
    static constexpr int everyTask = 0;
    Unsettled<int> m_unsettled{
        m_services, this, [this](int id, auto told) { askWhetherClaimed(id, std::move(told)); },
        [this](int, bool) { m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Task); }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
