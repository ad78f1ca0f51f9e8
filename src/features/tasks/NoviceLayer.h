// The newcomer tasks of a player's first days: each task with its reward and progress, claimed in place when it is
// done, or with a button that leads to where it is done.
#pragma once

#include "routes/Engagement.h"
#include "services/Waiting.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

class Formats;
class LanguageMgr;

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
    void showReward(const Json& data);
    void jump(const NoviceTask& task);
    void close();

    Services& m_services;
    Node m_parent;
    ListView m_list = find<ListView>("ListView_task");
    Template m_template = find<Template>("Panel_item");
    Waiting m_claims{m_services, *this};
};

} // namespace quorvel
