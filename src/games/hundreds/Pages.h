// The Hundreds dialogs that only show something: the rules, the pool, the trend and the standing players.
#pragma once

#include "games/hundreds/Records.h"
#include "routes/Hundreds.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"
#include "ui/PagedList.h"

namespace quorvel {
struct Services;
}

namespace quorvel::hundreds {

// Closes at once on its backdrop or its close button.
class Page : public Dialog {
public:
    Page(Services& services, const QString& layoutStem);

    void closeUI() { clearDialog(); }

protected:
    Services& m_services;
};

class RuleLayer : public Page {
public:
    explicit RuleLayer(Services& services) : Page(services, "RuleLayer") {}
};

class ColorLayer : public Page {
public:
    explicit ColorLayer(Services& services) : Page(services, "ColorPoltLayer") {}

    void onShow(const PoolInfo& pool);

private:
    QString handName(int cardType) const;
};

class TrendLayer : public Page {
public:
    explicit TrendLayer(Services& services);

private:
    void onSocketTrendList(const std::vector<TrendRow>& rows) const;
};

// Asks for the next page when the list has been scrolled to its end, until a page shorter than the others.
class UnSeatLayer : public Page {
public:
    explicit UnSeatLayer(Services& services);

private:
    // Up to `m_cellsInARow` players side by side.
    struct Row {
        std::vector<RankRow> players;
        // Only the first page's places earn a badge.
        bool onFirstPage = false;
    };

    void onSocketUnSeatList(const StandingPage& page);
    void fillRow(const Node& cells, const Row& row) const;

    static constexpr int m_count = 15;
    static constexpr int m_cellsInARow = 3;
    PagedList<Row> m_pages;
};

} // namespace quorvel::hundreds
