// The leaderboards: this week's profit or the chips held, over all players or over the friends, a page at a time,
// with the player's own place in a fixed row under the list. Its rules and its share card open from it.
#pragma once

#include "features/rank/RankRules.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"
#include "ui/PagedList.h"
#include "ui/UiMgr.h"

namespace rank_pb {
class rankList;
} // namespace rank_pb

namespace quorvel {

class RankView final : public Dialog {
public:
    explicit RankView(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }

    Ranking ranking() const { return m_topType; }
    Scope scope() const { return m_friendType; }

private:
    void sendTopData(int page);
    void onReceiverTopList(const RankPage& reply);
    // Whether the list on show waits for that page of that command.
    bool awaits(Command command, int page) const;
    // The profit and wealth switch: it takes no tap while a list request waits.
    void switchRanking(Ranking ranking);
    // The world and friends tabs, also when the chosen one is tapped again.
    void chooseScope(Scope scope);
    void reload();
    void fillRow(const Node& cell, const RankRow& row);
    void showOwn(const RankRow& own) const;
    void openShare() const;

    Services& m_services;
    Ranking m_topType = Ranking::WeeklyProfit;
    Scope m_friendType = Scope::World;
    // The own entry of the last reply.
    std::optional<RankRow> m_selfData;
    std::vector<TabRecord> m_scopeTabs;
    PagedList<RankRow> m_pages;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
