// The shop: chips for real money, props for chips and VIP membership, with the ways on to the SVIP screen, the
// purchase history and, on iOS, the web pay.
#pragma once

#include "features/shop/ChannelPanel.h"
#include "routes/Shop.h"
#include "services/BalanceAround.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"

namespace quorvel {

class ShopView final : public Dialog {
public:
    enum class Tab { Coin, Tool, Vip };

    explicit ShopView(Services& services);
    ~ShopView() override;

    void onShow(const ShopData& data);
    bool isKeptWhenClosed() const override { return false; }
    void clear() override;

private:
    void initView(const QString& tab);
    void select(Tab tab);
    void setCoinPanelVisible(bool visible);
    bool showsChannels() const;
    void refreshListGoldTool();
    void fillCoinCell(const Node& cell, const CoinGoods& goods);
    void fillToolCell(const Node& cell, const ToolGoods& goods);
    void buyCoins(const CoinGoods& goods, const Node& button);
    void confirmTool(const ToolGoods& goods);
    void reqPurchaseTool(const QString& gid);
    void onPurchaseTool(const PropPurchase& purchase);
    struct PropSent;
    // A purchase whose answer never came went if the balance, read after it, has lost its price since just before it.
    void askWhetherBought(const PropSent& sent, std::function<void(bool went)> told);
    void onPropSettled(const PropSent& sent, bool went);
    void askVipInfo();
    void askList();
    void onShopList(const ShopList& list);
    void setVipData();
    void showVipPage(int index);
    void setRFBtnShow(int index);
    void buyVip();
    void svipShowEnter();
    void openWebPay();
    void paySucceedCallback();

    Services& m_services;
    Tab m_tab = Tab::Coin;
    bool m_atTable = false;
    Callback m_onRefreshCb;
    Callback m_svipRefreshCB;
    bool m_hasSvipRefresh = false;
    std::optional<ShopList> m_list;
    // The tier of the page in view, when there is one.
    std::optional<VipTier> m_vip;
    ListView m_goods = find<ListView>("lvGoods");
    PageView m_pages = find<PageView>("pvVip");
    // Moved to the page of the player's own tier; out of every page otherwise.
    Node m_upgrade = find("btnUpgrade");
    ChannelPanel m_channels;
    // A prop bought with chips: its goods, and its price when it is a number.
    struct PropSent {
        QString gid;
        QString name;
        std::optional<Chips> price;
    };
    BalanceAround m_balance{m_services, this};
    // The purchase on its way, and one that ended without its answer: no prop is bought again until the balance says
    // whether the chips were taken.
    Unsettled<PropSent> m_unsettled{
        m_services, this, [this](const PropSent& sent, auto told) { askWhetherBought(sent, std::move(told)); },
        [this](const PropSent& sent, bool went) { onPropSettled(sent, went); }};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
