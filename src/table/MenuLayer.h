// The drop-down menu of the three-card and hold'em tables.
#pragma once

#include "routes/Tips.h"
#include "ui/Dialog.h"

namespace quorvel {

class GameSceneBase;
class TableExits;

class MenuLayer : public Dialog {
public:
    explicit MenuLayer(UiServices& services);

    void onShow();

private:
    void addItem(const QString& name, std::function<void(GameSceneBase&)> action);
    void addExit(const QString& name, TipsData::TableTag question, void (TableExits::*send)());
    void showHandRanks(const GameSceneBase& table) const;
    void slideAway();

    UiServices& m_services;
    Node m_panel;
    bool m_isTouch = false;
};

} // namespace quorvel
