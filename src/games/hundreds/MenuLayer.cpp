#include "games/hundreds/MenuLayer.h"

#include "routes/Hundreds.h"
#include "table/GameSceneBase.h"

namespace quorvel::hundreds {

MenuLayer::MenuLayer(UiServices& services) : DropDownMenu(services, "HundredsMenuLayer", 200)
{
    addItem("btnLeave", [](GameSceneBase& table) { table.SendExit(); });
    addItem("btnRule", [&services](GameSceneBase&) { services.dialogs.showDialog(routes::RuleLayer); });
}

} // namespace quorvel::hundreds
