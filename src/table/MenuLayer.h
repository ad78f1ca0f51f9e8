// The drop-down menu of the three-card and hold'em tables.
#pragma once

#include "routes/Tips.h"
#include "table/DropDownMenu.h"

namespace quorvel {

class MenuLayer : public DropDownMenu {
public:
    explicit MenuLayer(UiServices& services);

private:
    void addExit(const QString& name, TipsData::TableTag question, void (TableExits::*send)());
};

} // namespace quorvel
