// The dialogs of the Hundreds table.
#pragma once

#include "routes/Route.h"
#include "routes/Table.h"
#include "stage/View.h"

#include <optional>

namespace quorvel {

struct PoolInfo {
    struct TopWinner {
        Uid uid = 0;
        QString nickName;
        QString fid;
        Chips color = 0;
    };
    struct Prize {
        int cardType = 0;
        // Percent of the pool.
        int odd = 0;
    };

    Chips total = 0;
    std::optional<TopWinner> maxColor;
    std::vector<Prize> colorItem;
};

namespace routes {
inline constexpr Route<TableMenuData> HundredsMenuLayer{"Hundreds.src.ui.MenuLayer"};
inline constexpr Route<Weak<Scene>> BankLayer{"Hundreds.src.ui.BankLayer"};
inline constexpr Route<> RuleLayer{"Hundreds.src.ui.RuleLayer"};
inline constexpr Route<PoolInfo> ColorPoltLayer{"Hundreds.src.ui.ColorPoltLayer"};
inline constexpr Route<> TrendLayer{"Hundreds.src.ui.TrendLayer"};
inline constexpr Route<> UnSeatLayer{"Hundreds.src.ui.UnSeatLayer"};
} // namespace routes

} // namespace quorvel
