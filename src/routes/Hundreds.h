// The dialogs of the Hundreds table.
#pragma once

#include "base/Signal.h"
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

// What the banker queue asks of the table that opened it.
class BankSeat {
public:
    virtual ~BankSeat() = default;

    // The own player banks now: the queue offers no way off the bank, which the table's own button is.
    virtual bool banksNow() const = 0;
    virtual void joinBankQueue() const = 0;
    virtual void leaveBankQueue() const = 0;
    // Someone has joined or left the queue: heard by the queue while it lives.
    Signal<> queueChanged;
};

struct BankQueueData {
    WeakFace<BankSeat> table;
};

namespace routes {
inline constexpr Route<TableMenuData> HundredsMenuLayer{"Hundreds.src.ui.MenuLayer"};
inline constexpr Route<BankQueueData> BankLayer{"Hundreds.src.ui.BankLayer"};
inline constexpr Route<> RuleLayer{"Hundreds.src.ui.RuleLayer"};
inline constexpr Route<PoolInfo> ColorPoltLayer{"Hundreds.src.ui.ColorPoltLayer"};
inline constexpr Route<> TrendLayer{"Hundreds.src.ui.TrendLayer"};
inline constexpr Route<> UnSeatLayer{"Hundreds.src.ui.UnSeatLayer"};
} // namespace routes

} // namespace quorvel
