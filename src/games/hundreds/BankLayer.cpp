/*
 * Asks the server for the banker queue and redraws the rows, the two rule texts and the button
 * from each reply. The request goes out on opening and again whenever the table reports a changed
 * queue, so the list is never edited locally. The last reply also decides whether a tap joins or
 * leaves.
 */
#include "games/hundreds/BankLayer.h"

#include "games/hundreds/Decoder.h"
#include "games/hundreds/Portrait.h"
#include "services/Services.h"
#include "wire/HundredsCommands.h"

namespace quorvel::hundreds {

BankLayer::BankLayer(Services& services) : Page(services, "BankLayer"), m_rows(find<CellList>("lvBank"))
{
    m_rows.setCells(find<Template>("row"),
                    [this](const Node& row, const RankRow& player, int) { fillRow(row, player); });
    services.ui.onClick(find("btnApply"), [this] { onApply(); });
    services.link.listen<Hundreds_pb::ServerBankListPB>(this, CMD::SERVER_COMMAND_BANK_LIST,
                                                        [this](const auto& list) { onSocketBankList(decode(list)); });
    // Sent once the cells and the listener are in place, since the reply needs both.
    sendBankList();
}

void BankLayer::onShow(const BankQueueData& data)
{
    m_table = data.table;
    // The old registration goes first, so that a page shown again without a table stops following
    // the earlier one.
    m_queueHeard.cancel();
    if (m_table)
        m_queueHeard = m_table->queueChanged.listen(this, [this] { sendBankList(); });
}

void BankLayer::sendBankList()
{
    m_request.tell(CMD::CLIENT_COMMAND_BANK_LIST, {.whenDown = WhenDown::Toast});
}

void BankLayer::onSocketBankList(const BankList& list)
{
    const LanguageMgr& texts = m_services.texts;
    find<Label>("txtMinimum")
        .setText(texts("hundreds_dealer_conditions", m_services.formats.getStringGold(list.bankMin)));
    find<Label>("txtLimit").setText(texts("BankLimit", list.continuityBankMax));

    m_rows.fill(list.bankList);
    IsShengQing = std::ranges::count(list.bankList, m_services.userInfo.uid, &RankRow::uid) > 0;

    // The banker has a row too, with rank 0. While the own player banks, tableToQueueAt() is null,
    // so the button offers leaving only to a player who waits.
    const bool leaves = IsShengQing && tableToQueueAt();
    const auto apply = find<Button>("btnApply");
    apply.setTitle(texts(leaves ? "txt_cancle" : "hundreds_to_be_dealer"));
    apply.setLook(leaves ? "red" : "gold");
    apply.show();
}

void BankLayer::fillRow(const Node& row, const RankRow& player) const
{
    if (player.uid == 0)
        showDealerPortrait(m_services, row);
    else
        showPortrait(m_services, row, player.uid, player.fid, player.nickName.value_or(""));
    row.find<Label>("txtGold").setText(m_services.formats.getStringGold(player.money));

    // Badge, background and rank are set either way, so that a row filled again keeps nothing of
    // its earlier player.
    const bool banks = player.rank == 0;
    row.find("badge").setVisible(banks);
    row.find("bankerBg").setVisible(banks);
    row.find<Label>("txtRank").setText(banks ? QString() : QString::number(player.rank));
}

// The table is asked again at the tap, as it may have gone or the own player may have become
// banker since the button was drawn. In both cases the tap does nothing.
void BankLayer::onApply() const
{
    BankSeat* const table = tableToQueueAt();
    if (table && IsShengQing)
        table->leaveBankQueue();
    else if (table)
        table->joinBankQueue();
}

BankSeat* BankLayer::tableToQueueAt() const
{
    BankSeat* const table = m_table.get();
    return table && !table->banksNow() ? table : nullptr;
}

} // namespace quorvel::hundreds
