// The Hundreds table's menu: leave, or read the rules.
#pragma once

#include "table/DropDownMenu.h"

namespace quorvel::hundreds {

class MenuLayer : public DropDownMenu {
public:
    explicit MenuLayer(UiServices& services);
};

} // namespace quorvel::hundreds
