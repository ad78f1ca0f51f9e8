/*
 * Fills the read-only dialogs, each built on Page, which ties the backdrop and the close button to
 * closeUI(). ColorLayer draws the PoolInfo handed to onShow(), while TrendLayer and UnSeatLayer
 * fetch their own data: the constructor registers a listener, then sends the request, and the
 * decoded reply fills the list. UnSeatLayer leaves paging to m_pages, which calls back for each
 * page it wants and receives the players grouped into rows of three.
 */
#include "games/hundreds/Pages.h"

#include "games/hundreds/DataProcessMgrZJH.h"
#include "games/hundreds/Decoder.h"
#include "games/hundreds/Portrait.h"
#include "services/Services.h"
#include "wire/HundredsCommands.h"

namespace quorvel::hundreds {

using namespace Hundreds_pb;

Page::Page(Services& services, const QString& layoutStem) : Dialog(services, layoutStem), m_services(services)
{
    find("pnlMask").onTap([this] { closeUI(); });
    services.ui.onClick(find("btnClose"), [this] { closeUI(); });
}

void ColorLayer::onShow(const PoolInfo& pool)
{
    constexpr int prizeRows = 3;
    const Formats& formats = m_services.formats;
    find<Label>("txtTotal").setText(formats.number_format(pool.total));
    if (const auto& top = pool.maxColor) {
        showHead(m_services, *this, top->uid, top->fid);
        find<Label>("txtName").setText(top->nickName);
        find<Label>("txtWon").setText(formats.number_format(top->color));
    } else {
        // Without a top winner the holder gets a stock round head, stretched to the holder's size
        // and centred in it; the name and amount labels keep what the layout gave them.
        const Node holder = find("imgHead");
        const Picture nobody = holder.add<Picture>("common/head_icon.png");
        nobody.setRound(true);
        nobody.setSize(holder.size());
        nobody.setPosition(holder.centre());
    }
    // Bounded by both the three layout rows and the items received: with two items only prize1 and
    // prize2 are written, and a fourth item is ignored.
    for (int i = 0; i < std::min<qsizetype>(prizeRows, std::ssize(pool.colorItem)); ++i) {
        const Node row = find(QString("prize%1").arg(i + 1));
        row.find<Label>("txtType").setText(handName(pool.colorItem[i].cardType));
        row.find<Label>("txtOdd").setText(QString::number(pool.colorItem[i].odd) + u'%');
    }
}

QString ColorLayer::handName(int cardType) const
{
    static const std::map<int, const char*> keys{
        {HUNDS_BAOZI, "three_of_a_kind_Ex"}, {HUNDS_SHUNJIN, "straight_flush"}, {HUNDS_JINHUA, "flush"},
        {HUNDS_SHUNZI, "straight"},          {HUNDS_DUIZI, "one_pair"},         {HUNDS_GAOPAI, "high_cards"}};
    // This hand has no text key, since its name is the same literal in any language; it is
    // answered before the lookup.
    if (cardType == HUNDS_BAOZIA)
        return "AAA";
    // A type outside the map yields an empty label; calling at() without the check would throw.
    return keys.contains(cardType) ? m_services.texts(keys.at(cardType)) : QString();
}

TrendLayer::TrendLayer(Services& services) : Page(services, "TrendLayer")
{
    services.link.listen<ServerLudanListPB>(this, CMD::SERVER_COMMAND_LUDAN_LIST,
                                            [this](const auto& list) { onSocketTrendList(decode(list)); });
    // Sent only after the listener is in place, so that the reply finds its handler.
    DataProcessMgrZJH::sendTrend(services);
}

void TrendLayer::onSocketTrendList(const std::vector<TrendRow>& rows) const
{
    const auto list = find<ListView>("lvTrend");
    const auto rowTemplate = find<Template>("row");
    // Only the first row carries the "newest" mark and the others a dot, so the rows are taken to
    // arrive newest first.
    for (bool newest = true; const TrendRow& wins : rows) {
        const Node row = list.append(rowTemplate);
        row.find("newest").setVisible(newest);
        row.find("dot").setVisible(!newest);
        newest = false;
        for (const Area area : Area::all())
            row.find<Picture>(QString("mark%1").arg(area.number()))
                .setPicture(wins[area] ? "trend/Game_bairen_trend9.png" : "trend/Game_bairen_trend10.png");
    }
}

UnSeatLayer::UnSeatLayer(Services& services)
    : Page(services, "UnSeatLayer"),
      m_pages(
          services.clock, find<CellList>("lvPlayers"), find("txtEmpty"),
          [&services](int page) { DataProcessMgrZJH::sendUnseatList(services, page, m_count); }, {.firstPage = 0},
          PageJump::ToThePage)
{
    // The cell filler and the listener are both set before reload() asks for page 0, because the
    // reply needs them.
    m_pages.rows().setCells(find<Template>("row"),
                            [this](const Node& cells, const Row& row, int) { fillRow(cells, row); });
    services.link.listen<ServerUnSeatListPB>(this, CMD::SERVER_COMMAND_UNSEAT_LIST,
                                             [this](const auto& page) { onSocketUnSeatList(decode(page)); });
    m_pages.reload();
}

void UnSeatLayer::onSocketUnSeatList(const StandingPage& page)
{
    find<Label>("txtCount").setText(QString::number(page.total));
    std::vector<Row> rows;
    for (int index = 0; const RankRow& player : page.unSeatList) {
        // Every third player opens a new row, the first one included, so back() below always has a
        // row. Seven players give rows of 3, 3 and 1.
        if (index++ % m_cellsInARow == 0)
            rows.push_back({.onFirstPage = m_pages.page() == 0});
        rows.back().players.push_back(player);
    }
    // Fewer than 15 players mark the last page. When the total is an exact multiple, such as 30,
    // the two full pages do not end the list; the empty third one does.
    m_pages.arrived(std::move(rows), std::ssize(page.unSeatList) < m_count);
    // The count says whether anybody stands, whatever page came with it.
    find("txtEmpty").setVisible(page.total <= 0);
}

void UnSeatLayer::fillRow(const Node& cells, const Row& row) const
{
    // Runs over all three cells, not just the players, because a short row must hide its spare
    // ones: with one player, cell2 and cell3 disappear.
    for (int column = 0; column < m_cellsInARow; ++column) {
        const Node cell = cells.find(QString("cell%1").arg(column + 1));
        cell.setVisible(column < std::ssize(row.players));
        if (column >= std::ssize(row.players))
            continue;
        const RankRow& player = row.players[size_t(column)];
        // Both conditions are needed: a rank of 1 to 3 on a later page gets no badge, and neither
        // does rank 4 on the first. The rank also picks the picture, so it must stay within 1 to
        // 3.
        const bool badged = row.onFirstPage && player.rank >= 1 && player.rank <= 3;
        cell.find<Picture>("badge").setPicture(badged ? QString("unseat/Game_bairen_NumBer%1.png").arg(player.rank)
                                                      : QString());
        // A missing nick shows as "name", and the limit here is 12 characters instead of the usual
        // nickLength.
        showPortrait(m_services, cell, player.uid, player.fid, player.nickName.value_or("name"), 12);
        cell.find<Label>("txtGold").setText(m_services.formats.getStringGold(player.money));
    }
}

} // namespace quorvel::hundreds
