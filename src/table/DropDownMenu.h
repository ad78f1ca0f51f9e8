// A table's menu: its panel slides down from the top, and takes taps only while it is at rest.
#pragma once

#include "ui/Dialog.h"

namespace quorvel {

class GameSceneBase;

class DropDownMenu : public Dialog {
public:
    void onShow();
    // Slides away first.
    void closeUI();

protected:
    // The layout's panel is "Image_1"; it travels `slide` points.
    DropDownMenu(UiServices& services, const QString& layoutStem, double slide);

    // A tap closes the menu at once and acts on the table.
    void addItem(const QString& name, std::function<void(GameSceneBase&)> action);

    UiServices& m_services;

private:
    Node m_panel;
    Point m_slide;
    bool m_isTouch = false;
};

} // namespace quorvel
