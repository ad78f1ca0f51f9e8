// A table's menu: its panel slides down from the top, and takes taps only while it is at rest.
#pragma once

#include "routes/Table.h"
#include "ui/Dialog.h"

namespace quorvel {

class DropDownMenu : public Dialog {
public:
    void onShow(const TableMenuData& data);
    // Slides away first.
    void closeUI();

protected:
    // The layout's panel is "Image_1"; it travels `slide` points.
    DropDownMenu(UiServices& services, const QString& layoutStem, double slide);

    // A tap closes the menu at once and acts on the table, while that is still there.
    void addItem(const QString& name, std::function<void(TableExits&)> action);

    UiServices& m_services;
    WeakFace<TableExits> m_table;

private:
    Node m_panel;
    Point m_slide;
    bool m_isTouch = false;
};

} // namespace quorvel
