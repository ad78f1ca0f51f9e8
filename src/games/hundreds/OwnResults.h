// The amounts that the own player has won or lost: on each area, in total, and from the pool.
#pragma once

#include "games/hundreds/TableModel.h"
#include "stage/Widgets.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

class OwnResults {
public:
    OwnResults(UiServices& services, const TableModel& model, Node host)
        : m_services(services), m_model(model), m_host(std::move(host))
    {}

    // Shows nothing for an area on which the player neither won nor lost.
    void setResultWinNumber(Area area, Point point);
    bool hasAmounts() const { return !m_lableList.empty(); }
    // The areas' amounts fly to the own panel, where their total then rises.
    void ResultPoltText(const Callback& arrived, const Callback& totalShown);
    void CaiPoolAnimetion(Chips amount, const Callback& shown) const;
    void clear();

private:
    void ShowWinNumber(const Callback& shown) const;
    void ShowWinNumberPool(const QString& text, const Callback& shown) const;
    Label addNumber(const QString& name, const QString& text, const QString& face, Point position) const;

    UiServices& m_services;
    const TableModel& m_model;
    Node m_host;
    std::vector<Label> m_lableList;
};

} // namespace quorvel::hundreds
