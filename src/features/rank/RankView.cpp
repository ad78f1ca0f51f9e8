/*
 * Keeps a chosen ranking and a chosen scope, and shows the list that the two together name. A tap
 * changes one of them and reloads; the paged list then asks for a page through sendTopData, and
 * the reply is checked by awaits before onReceiverTopList hands its rows on to be drawn by
 * fillRow. The player's own entry is held apart in m_selfData, which feeds both the fixed row and
 * the share card.
 */
#include "features/rank/RankView.h"

#include "routes/Share.h"
#include "routes/Shop.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "ui/VipMarks.h"
#include "wire/Commands.h"
#include "wire/rank.pb.h"

namespace quorvel {
namespace {

constexpr double headScale = 0.42;
constexpr double svipScale = 0.59;
constexpr double svipRise = 10;
const QString chosenTab = "common/btn_select_1.png";
const QString otherTab = "common/btn_select_2.png";

} // namespace

RankView::RankView(Services& services)
    : Dialog(services, "RankLayer"), m_services(services),
      m_pages(
          services.clock, find<CellList>("lvRank"), find("txtEmpty"), [this](int page) { sendTopData(page); }, {},
          PageJump::ToThePageOrTheOneBefore)
{
    m_pages.rows().setCells(find<Template>("row"),
                            [this](const Node& cell, const RankRow& row, int) { fillRow(cell, row); });
    // The own row stays hidden until a reply has brought an own entry and showOwn fills it.
    find("pnlSelf").hide();

    find("btnWin").onTap([this] { switchRanking(Ranking::WeeklyProfit); });
    find("btnWealth").onTap([this] { switchRanking(Ranking::Wealth); });
    const auto scopeTab = [this](const QString& name, Scope scope) {
        const Node root = find(name);
        return TabRecord{.root = root,
                         .node = root.find("bg"),
                         .node2 = root.find("title"),
                         .bg1 = chosenTab,
                         .bg2 = otherTab,
                         .fgTxt = true,
                         .callback = [this, scope] { chooseScope(scope); }};
    };
    m_scopeTabs = {scopeTab("tabWorld", Scope::World), scopeTab("tabFriend", Scope::Friends)};
    UiMgr::tabMgrEx(m_scopeTabs);
    // The tabs are painted here without a request, so the one drawn as chosen has to agree with
    // the initial value of m_friendType, which is World.
    m_scopeTabs[0].draw(true);
    m_scopeTabs[1].draw(false);

    services.ui.onClick(find("btnHelp"), [this] { m_services.dialogs.showSubDialog(*this, routes::RankHelp); });
    services.ui.onClick(find("btnShare"), [this] { openShare(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlBg").onTap([this] { clearDialog(); });
}

void RankView::onShow()
{
    reload();
}

void RankView::reload()
{
    m_pages.reload();
}

bool RankView::awaits(Command command, int page) const
{
    // Compares what a request asked for with what is chosen now. If page 2 of the world's profit
    // is asked for and the friends tab is tapped before the answer, the command no longer matches
    // and the answer is dropped.
    return rankListOf(m_topType, m_friendType).command == command && m_pages.page() == page;
}

void RankView::sendTopData(int page)
{
    // Each request knows what it asked for: the answer to a list or a page that the player has left shows nothing.
    const Command command = rankListOf(m_topType, m_friendType).command;
    // The list asked last is the one shown: what an earlier ask still waits for ends unheard, and frees the switch.
    m_request.settle();
    // The command and the page are copied into both handlers, since m_topType, m_friendType and
    // the current page may have changed by the time one of them runs.
    m_request.read<RankPage>(command, Query(rankListOf(m_topType, m_friendType).action).add("page", page),
                             [this, command, page](const RankPage& reply) {
                                 if (awaits(command, page))
                                     onReceiverTopList(reply);
                             },
                             // The profit and wealth switch waits for the list; the tabs do not.
                             {.hold = find("switches"), .onFailure = [this, command, page] {
                                  // The failure of a list that the player has left must not mark
                                  // the list now loading as failed.
                                  if (awaits(command, page))
                                      m_pages.failed();
                              }});
}

void RankView::onReceiverTopList(const RankPage& reply)
{
    // A reply without an own entry leaves the one already held in place, and the fixed row is
    // drawn from that.
    if (reply.own)
        m_selfData = reply.own;
    m_pages.arrived(reply.rows);
    if (m_selfData)
        showOwn(*m_selfData);
}

void RankView::switchRanking(Ranking ranking)
{
    m_services.sound.playSound("sound_hall_click");
    find("btnWin/bg").setVisible(ranking == Ranking::WeeklyProfit);
    find("btnWealth/bg").setVisible(ranking == Ranking::Wealth);
    // The choice has to be stored before the reload, because sendTopData reads it to pick the
    // command and the action.
    m_topType = ranking;
    reload();
}

void RankView::chooseScope(Scope scope)
{
    m_friendType = scope;
    reload();
}

void RankView::fillRow(const Node& cell, const RankRow& row)
{
    // Each part of the cell is set or cleared for both cases, with a medal and without, so that a
    // cell filled before keeps nothing of its former row.
    const auto medal = medalOf(row.rank_id);
    const auto medalPicture = cell.find<Picture>("imgMedal");
    // Both markers take the same number, so medal 2 loads "Hall/rank/22.png".
    medalPicture.setPicture(medal ? QString("Hall/rank/%1%1.png").arg(*medal) : QString());
    medalPicture.setVisible(medal.has_value());
    const auto place = cell.find<Label>("txtPlace");
    place.setVisible(!medal);
    place.setText(row.rank_id);

    const Node picture = cell.find("imgHead/imgHead");
    m_services.heads.GetUserIcon("rank" + QString::number(row.uid), row.fid, picture, headScale, picture.centre());
    const Node svip = cell.find("svip");
    // Without this, a cell that is filled again would gather one mark on top of another, and a row
    // without the level would keep the old one.
    svip.removeAllChildren();
    if (row.svip > 0)
        svip.addChild(getHeadSVipLv(m_services.stage, row.svip, false, {svip.width() / 2, svipRise}, svipScale));

    const auto vip = cell.find<Picture>("imgVip");
    setNadeVipimage(vip, row.viplevel);
    // Whether the row is the player's own is settled when the cell is filled. The own mark asks
    // for the VIP details, and that of another player opens the shop.
    vip.onTap([this, own = row.uid == m_services.userInfo.uid] {
        if (own)
            askVipInfo(m_services, m_request);
        else
            m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
    });
    cell.find<Label>("txtName").setText(rowNick(row.nick));
    cell.find<Label>("txtGold").setText(m_services.formats.getStringGold(row.num));
    // The uid is copied because the row is only a reference for the length of this call, while the
    // tap comes later.
    m_services.ui.onClick(cell, [&services = m_services, uid = row.uid] { services.functions.openUserInfoUi(uid); });
}

void RankView::showOwn(const RankRow& own) const
{
    const Node row = find("pnlSelf");
    row.show();
    const auto medal = medalOf(own.rank_id);
    static const std::array medals{"Hall/rank/st.png", "Hall/rank/nd.png", "Hall/rank/rd.png"};
    const auto medalPicture = row.find<Picture>("imgMedal");
    // The array holds three pictures, so this relies on medalOf giving only 1 to 3: medal 1 reads
    // index 0, "st.png".
    medalPicture.setPicture(medal ? medals[size_t(*medal - 1)] : QString());
    medalPicture.setVisible(medal.has_value());
    const auto place = row.find<Label>("txtPlace");
    place.setVisible(!medal);
    place.setText(own.rank_id);
    const Node picture = row.find("imgHead/imgHead");
    // The head comes from the signed-in user's data and not from the entry, so only the place, the
    // nick and the amount depend on the reply.
    m_services.heads.GetUserIcon(m_services.userInfo.uid, m_services.userInfo.headIcon, picture, headScale,
                                 picture.centre());
    // The own nick is written as it came, not shortened by rowNick as in the list.
    row.find<Label>("txtName").setText(own.nick);
    row.find<Label>("txtGold").setText(m_services.formats.getStringGold(own.num));
}

void RankView::openShare() const
{
    const UserInfo& self = m_services.userInfo;
    // With no own entry yet, the card gets place 501 and an amount of 0. The two choices travel as
    // the numbers of their enums, so wealth among friends is Ftype 2 and FriendType 1.
    m_services.dialogs.showDialog(routes::ShareRankLayer, {.uid = self.uid,
                                                           .fid = self.headIcon,
                                                           .name = self.nick,
                                                           .rank = sharePlace(m_selfData),
                                                           .money = m_selfData ? m_selfData->num : 0,
                                                           .Ftype = int(m_topType),
                                                           .FriendType = int(m_friendType)});
}

} // namespace quorvel
