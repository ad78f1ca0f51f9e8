/*
 * Ties the menu's buttons to actions of the table, which implements TableExits. Leaving, changing
 * table and standing up go through addExit, which asks first during a running hand; the hand ranks
 * open at once.
 */
#include "table/MenuLayer.h"

#include "ui/UiServices.h"

namespace quorvel {

MenuLayer::MenuLayer(UiServices& services) : DropDownMenu(services, "MenuLayer", 500)
{
    using enum TipsData::TableTag;
    addExit("Button_back", leave, &TableExits::SendExit);
    addExit("Button_changeTable", changeTable, &TableExits::SendChangeTable);
    addExit("Button_set", standUp, &TableExits::SendZhanQi);
    addItem("Button_paixing", [](const TableExits& table) { table.showHandRanks(); });
}

// The action comes as a member pointer, so the direct way and the question's yes run the same
// call.
void MenuLayer::addExit(const QString& name, TipsData::TableTag question, void (TableExits::*send)())
{
    addItem(name, [this, question, send](TableExits& table) {
        // Tested at the tap, not when the menu is built, because a hand may start or end in
        // between.
        if (!table.isInRunningHand())
            return (table.*send)();
        // The question's yes still finds the table, or nothing if it has gone meanwhile.
        m_services.dialogs.showDialog(routes::TipsDialogS, {.winType = TipsData::WinType::tipsZJH,
                                                            .cbOk =
                                                                [exits = m_table, send](auto) {
                                                                    // The dialog can outlive the table, so the table is
                                                                    // looked up again at the yes and a missing one is
                                                                    // passed over.
                                                                    if (TableExits* still = exits.get())
                                                                        (still->*send)();
                                                                },
                                                            .tag = question});
    });
}

} // namespace quorvel
