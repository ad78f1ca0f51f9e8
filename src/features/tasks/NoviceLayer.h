// The newcomer tasks of a player's first days: each task with its reward and progress, claimed in place when it is
// done, or with a button that leads to where it is done.
#pragma once

#include "routes/Engagement.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class Formats;
class LanguageMgr;

// What a claimed newcomer task gives: a note and a picture for each entry that is an object, texts cut to their
// bounds. Nothing for a reply whose data is no list.
struct NoviceRewards {
    static constexpr qsizetype noteLimit = 200;
    static constexpr qsizetype imgLimit = 1000;

    struct Entry {
        QString note;
        QString img;

        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    bool operator==(const NoviceRewards&) const = default;
    static std::optional<NoviceRewards> decode(const Json& data);
};

class NoviceLayer final : public Dialog {
public:
    enum class RowState { Go, Claim, Done };
    static RowState stateOf(const NoviceTask& task);
    // What a row says of its reward: with two or more entries a line of chips, then one of points.
    static QString rewardText(const std::vector<NoviceTask::Reward>& rewards, const Formats& formats,
                              const LanguageMgr& texts);

    NoviceLayer(Services& services, const Node& parent);

    void onShow(const NoviceList& list);
    bool isKeptWhenClosed() const override { return false; }
    // However the list goes, also when a fresh one replaces it, the onboarding goes on.
    void clear() override;

private:
    void fillRow(const Node& row, const NoviceTask& task);
    void sendClaim(const NoviceTask& task);
    void showReward(const NoviceRewards& rewards);
    // A claim whose answer never came went if the list, read after it, has nothing more to claim of its task.
    void askWhetherClaimed(const QString& id, std::function<void(bool went)> told);
    void jump(const NoviceTask& task);
    void close();

    Services& m_services;
    Node m_parent;
    ListView m_list = find<ListView>("ListView_task");
    Template m_template = find<Template>("Panel_item");
    // The claim on its way (its task's id), and one that ended without its answer: nothing is claimed again until the
    // list, read afresh and shown, says whether it was.
    Unsettled<QString> m_unsettled{m_services, this,
                                   [this](const QString& id, auto told) { askWhetherClaimed(id, std::move(told)); },
                                   [](const QString&, bool) {}};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
