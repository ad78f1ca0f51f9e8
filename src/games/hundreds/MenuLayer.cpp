/*
 * Fills the drop-down menu with its two items.
 */
#include "games/hundreds/MenuLayer.h"

#include "routes/Hundreds.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

MenuLayer::MenuLayer(UiServices& services) : DropDownMenu(services, "HundredsMenuLayer", 200)
{
    addItem("btnLeave", [](TableExits& table) { table.SendExit(); });
    // Captures the services by reference, so they must outlive the menu.
    addItem("btnRule", [&services](TableExits&) { services.dialogs.showDialog(routes::RuleLayer); });
}

} // namespace quorvel::hundreds
