// The coin tab's channel list, for the extra pay channels: carrier SMS by operator, three cash-card brands with their
// code box, LINE Pay and the store, each with the goods that the server lists for it.
#pragma once

#include "features/shop/Goods.h"
#include "stage/Scrolling.h"
#include "ui/Dialog.h"

namespace quorvel {

// What a notice over the shop leaves clear: its title and close button, its tabs, the buttons beside them, what each
// goods cell or row shows (its picture, amount, words and buy button) and a cash card's code box, so that the notice
// may lie on a cell's empty foot below the buy buttons, or below the channel's goods, where nothing else is free. The
// list of channels beside the goods is no part of what it tells of, and its column runs the panel's whole height.
inline void collectGoodsParts(const Node& node, std::vector<Node>& parts)
{
    for (const Node& child : node.children()) {
        const QString name = child.name();
        if (name == "imgGoods" || name == "txtChips" || name == "txtDesc" || name == "btnBuy")
            parts.push_back(child);
        else
            collectGoodsParts(child, parts);
    }
}

inline std::vector<Node> shopControls(const Dialog& shop)
{
    std::vector<Node> controls{shop.find("titleTag"),  shop.find("btnClose"), shop.find("btnCoin"),
                               shop.find("btnTool"),   shop.find("btnVip"),   shop.find("btnSvip"),
                               shop.find("btnRecord"), shop.find("pnlCard")};
    collectGoodsParts(shop.find("pnlGoods"), controls);
    collectGoodsParts(shop.find("lvThirdGoods"), controls);
    return controls;
}

struct Services;

class ChannelPanel : public Lifetime {
public:
    // Lives on the shop's nodes; `paid` asks the shop for its list again.
    ChannelPanel(Services& services, Dialog& shop, Callback paid);
    ~ChannelPanel();

    // The goods of the last list reply, or none yet.
    void setList(const ShopList* list) { m_list = list; }
    // Selects a channel by its pay type; the SMS group is its first operator.
    void select(int paytype);
    // The channel chosen last: AIS before any.
    int current() const { return m_current.value_or(smsFirst); }

private:
    static constexpr int smsFirst = 9;

    void tapEntry(size_t index);
    void setSmsOpen(bool open);
    void fillCell(const Node& cell, int row);
    void buy(const CoinGoods& goods);
    void charge();

    Services& m_services;
    Dialog& m_shop;
    Callback m_paid;
    const ShopList* m_list = nullptr;
    ListView m_entries;
    CellList m_goods;
    // Out of the list while the SMS group is closed.
    Node m_operators;
    std::vector<std::pair<Node, int>> m_entryTypes;
    std::optional<int> m_current;
    bool m_smsOpen = false;
    std::vector<CoinGoods> m_shown;
    QString m_code;
};

} // namespace quorvel
