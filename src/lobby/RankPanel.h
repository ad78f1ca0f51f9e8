// The lobby's leaderboards: the short wealth list, and the full panel over a blurred picture of the lobby.
#pragma once

#include "routes/Friends.h"
#include "stage/Scrolling.h"
#include "ui/UiMgr.h"

#include <array>

namespace rank_pb {
class hall;
} // namespace rank_pb

namespace quorvel {

class HallScene;
struct Services;

class RankPanel : public Lifetime {
public:
    // Counted from 1; the arrays below are read at the tab's value minus 1.
    enum Tab { wealth = 1, weekly = 2 };

    RankPanel(HallScene& hall, Owner visit);

    void sendTop();
    bool isOpen() const { return m_isOpenRankMain; }
    Tab tab() const { return m_rankMeunIdx; }

private:
    // Stores an answer and redraws what is on screen.
    void onNewTop(const HallRanks& ranks);
    void updateRankLite() const;
    void updateRankMain(const std::optional<RankRow>& own) const;
    void fillRow(const Node& row, const RankRow& entry) const;
    QImage getScreenShot() const;
    void open();
    void close();
    void choose(Tab tab);

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
    Node m_panel;
    Node m_body;
    // Where the body rests when open, noted once at construction; both slides are measured from
    // it.
    Point m_bodyHome;
    ListView m_list;
    Tab m_rankMeunIdx = wealth;
    // The lists by tab, empty until the first answer.
    std::array<std::vector<RankRow>, 2> m_topList;
    // The player's own row by tab, unset where the answer has none.
    std::array<std::optional<RankRow>, 2> m_topself;
    // True from the tap that opens to the one that closes, slides excepted in neither case.
    bool m_isOpenRankMain = false;
    // True during the opening slide only.
    bool m_isMoveAnim = false;
    Picture m_imgMark;
    std::vector<TabRecord> m_tabs;
};

} // namespace quorvel
