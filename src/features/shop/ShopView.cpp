#include "features/shop/ShopView.h"

#include "services/VipInfo.h"
#include "services/VipPurchase.h"

#include "core/Events.h"
#include "routes/Tips.h"
#include "routes/Vip.h"
#include "stage/Action.h"
#include "ui/Shades.h"
#include "ui/WebView.h"

namespace quorvel {
namespace {

constexpr Millis growth = 100ms;
constexpr double privilegeWidth = 216;
constexpr double toolPictureLeft = 12;

const char* tierName(int level)
{
    switch (level) {
    case 3:
        return "vip_type_gold";
    case 2:
        return "vip_type_silver";
    default:
        return "vip_type_copper";
    }
}

QString goodsFolder(Services& services)
{
    return services.addresses().good;
}

} // namespace

ShopView::ShopView(Services& services)
    : Dialog(services, "ShopLayer"), m_services(services), m_channels(services, *this, [this] { paySucceedCallback(); })
{
    for (const char* name : {"btnSvip", "svipTip", "pnlGoods", "pnlVip", "pnlThird", "btnWebPay"})
        find(name).hide();
    m_upgrade.detach();

    const auto tab = [this](const char* name, Tab which) {
        // The current tab only clicks.
        m_services.ui.onClick(find(name), [this, which] {
            if (m_tab != which)
                select(which);
        });
    };
    tab("btnCoin", Tab::Coin);
    tab("btnTool", Tab::Tool);
    tab("btnVip", Tab::Vip);
    find("btnCoin").set("chosen", true);

    services.ui.onClick(find("btnSvip"),
                        [this] { m_services.dialogs.showDialog(routes::SVipView, {.isShopEnter = true}); });
    services.ui.onClick(find("btnRecord"), [this] { m_services.dialogs.showDialog(routes::ShopRecord); });
    services.ui.onClick(find("btnWebPay"), [this] { openWebPay(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
    services.ui.onClick(find("btnBuyVip"), [this] { buyVip(); });
    services.ui.onClick(m_upgrade, [this] { askVipInfo(); });
    services.ui.onClick(find("btnLeft"), [this] { m_pages.scrollToPage(m_pages.page() - 1); });
    services.ui.onClick(find("btnRight"), [this] { m_pages.scrollToPage(m_pages.page() + 1); });
    m_pages.onTurned([this](int index) { showVipPage(index); });
    // The shop's own listener: it ends with the shop and leaves every other listener of the event alone.
    services.events.addEventListener(Events::sviphead, this, [this] { svipShowEnter(); });

    // The picture of the web pay replaces the layout's when it comes, if the shop is still there.
    const bool webPay = services.switches.isWebPay();
    find("btnWebPay").setVisible(webPay);
    if (webPay && !services.userInfo.webPayIcon.isEmpty())
        services.heads.download(services.userInfo.webPayIcon, find<Picture>("btnWebPay/imgWebPay"));
}

ShopView::~ShopView()
{
    // Out of the page view, it is the shop's to free.
    if (!m_upgrade.parent())
        m_upgrade.remove();
}

void ShopView::onShow(const ShopData& data)
{
    m_svipRefreshCB = data.svipRefreshCB;
    m_hasSvipRefresh = bool(data.svipRefreshCB);
    m_onRefreshCb = data.onRefreshCb;
    m_atTable = data.viewType == "GAME_SCENE";
    const Node panel = find("bg");
    panel.setScale(0.8);
    panel.run(sequence(scaleTo(growth, 1), call([this] {
                           askList();
                           if (!m_hasSvipRefresh)
                               svipShowEnter();
                       })));
    initView(data.Goldtype);
}

void ShopView::clear()
{
    if (auto refresh = std::exchange(m_onRefreshCb, {}))
        refresh();
    if (auto refresh = std::exchange(m_svipRefreshCB, {}))
        refresh();
}

// --- Tabs

void ShopView::initView(const QString& tab)
{
    if (m_atTable) {
        // The props are not sold at a table: the VIP tab closes the gap.
        find("btnTool").hide();
        find("btnVip").setPosition(find("btnTool").position());
    }
    if (tab == "3")
        return select(Tab::Vip);
    select(tab == "2" ? Tab::Tool : Tab::Coin);
}

void ShopView::select(Tab tab)
{
    const bool changed = m_tab != tab;
    m_tab = tab;
    find("btnCoin").set("chosen", tab == Tab::Coin);
    find("btnTool").set("chosen", tab == Tab::Tool);
    find("btnVip").set("chosen", tab == Tab::Vip);
    if (tab == Tab::Vip) {
        setCoinPanelVisible(false);
        // The tiers show once the list has come.
        find("pnlVip").setVisible(m_list.has_value());
        return;
    }
    find("pnlVip").hide();
    setCoinPanelVisible(true);
    if (changed || m_list)
        refreshListGoldTool();
}

bool ShopView::showsChannels() const
{
    return m_tab == Tab::Coin && m_services.switches.isThirdPay() && m_services.config.language != Language::English;
}

void ShopView::setCoinPanelVisible(bool visible)
{
    find("pnlThird").setVisible(visible && showsChannels());
    find("pnlGoods").setVisible(visible && !showsChannels());
}

// --- Goods

void ShopView::refreshListGoldTool()
{
    m_goods.clear();
    setCoinPanelVisible(true);
    if (!m_list || !find("pnlGoods").isVisible())
        return;
    if (m_tab == Tab::Tool) {
        for (const ToolGoods& goods : m_list->tools)
            fillToolCell(m_goods.append(find<Template>("goodsCell")), goods);
        return;
    }
    if (const auto* coins = m_list->coinsFor(m_services.orders.storeType())) {
        for (const CoinGoods& goods : *coins)
            fillCoinCell(m_goods.append(find<Template>("goodsCell")), goods);
    }
}

void ShopView::fillCoinCell(const Node& cell, const CoinGoods& goods)
{
    const Picture picture = cell.find<Picture>("imgGoods");
    m_services.heads.download(goodsFolder(m_services) + goods.img, picture);
    cell.find<Label>("txtDesc").setText(goods.rate);
    cell.find<Label>("txtChips")
        .setText(
            coinText(goods.gold, [this](const QString& amount) { return m_services.formats.number_format(amount); }) +
            "$");
    const Label price = cell.find<Label>("btnBuy/txtPrice");
    price.setText(goods.money + "\n" + m_services.userInfo.unit);
    price.setFontSize(m_services.config.language == Language::Indonesia ? 26 : 28);
    const Node button = cell.find("btnBuy");
    m_services.ui.onClick(button, [this, goods, button] { buyCoins(goods, button); });
}

void ShopView::fillToolCell(const Node& cell, const ToolGoods& goods)
{
    // A prop's picture sits at the left of its cell.
    const Picture picture = cell.find<Picture>("imgGoods");
    picture.setX(toolPictureLeft + picture.width() * picture.anchor().x());
    m_services.heads.download(goodsFolder(m_services) + goods.img, picture);
    cell.find<Label>("txtDesc").setText(goods.desc);
    cell.find("txtChips").hide();
    bool number = false;
    const double chips = goods.money.toDouble(&number);
    cell.find<Label>("btnBuy/txtPrice")
        .setText((number ? m_services.formats.getStringGold(chips, 1) : goods.money) + "\n" +
                 m_services.texts("shop_coin"));
    m_services.ui.onClick(cell.find("btnBuy"), [this, goods] { confirmTool(goods); });
}

void ShopView::buyCoins(const CoinGoods& goods, const Node& button)
{
    UiMgr& ui = m_services.ui;
    const LanguageMgr& texts = m_services.texts;
    m_services.orders.buy({.goods = {.gid = goods.gid},
                           .paytype = m_services.orders.storeType(),
                           .overlay = shades::goodsList,
                           .hold = button,
                           .always =
                               [&ui, &texts](const PayResult& result) {
                                   if (result == PayResult::StoreUnreachable)
                                       ui.showToast(texts("app_store_not_connect"));
                               },
                           .owner = owner(),
                           .onScreen =
                               [this](const PayResult& result) {
                                   if (result == PayResult::Paid)
                                       paySucceedCallback();
                               },
                           .creditAbout = shopControls(*this)});
}

void ShopView::confirmTool(const ToolGoods& goods)
{
    // The price in full, read before it is spent; a price that is no number stays as the server wrote it.
    const QString grouped = m_services.formats.number_format(goods.money);
    const QString price = grouped.isEmpty() ? goods.money : grouped;
    m_services.dialogs.showDialog(
        routes::TipsDialogS, {.labTxt = m_services.texts("comfirm_to_buy", price, goods.local_name),
                              .btnList = TipsData::twoButtons(),
                              .cbOk = owner().guard([this, gid = goods.gid](Weak<Dialog>) { reqPurchaseTool(gid); })});
}

void ShopView::reqPurchaseTool(const QString& gid)
{
    PropSent sent{.gid = gid};
    if (m_list) {
        if (const auto goods = std::ranges::find(m_list->tools, gid, &ToolGoods::gid); goods != m_list->tools.end()) {
            sent.name = goods->local_name;
            bool number = false;
            if (const Chips price = goods->money.toLongLong(&number); number && price > 0)
                sent.price = price;
        }
    }
    // Chips are charged once: a second confirmation while the first waits, or before what became of one that went
    // unanswered is known, sends nothing. The shop waits under the overlay, so that the back key ends the wait and
    // leaves the shop, which knows what it sent, open.
    const bool first = !m_unsettled.onItsWay();
    m_unsettled.send(sent, [&] {
        if (first)
            m_balance.before(m_request);
        return m_request.change<PropPurchase>(CMD::SHOP_PURCHASE_TOOL, Query("pay.buyProp").add("gid", gid),
                                              [this](const PropPurchase& purchase) {
                                                  m_unsettled.answered();
                                                  onPurchaseTool(purchase);
                                              },
                                              {.hold = Held::screen(), .onFailure = m_unsettled.unanswered()});
    });
}

void ShopView::askWhetherBought(const PropSent& sent, std::function<void(bool went)> told)
{
    // Asked on the same connection after the purchase, the balance is answered after the chips were taken, if they
    // ever were. Other credits may come between: only a balance short of the whole price counts as taken.
    m_balance.after(m_request, [price = sent.price, told = std::move(told)](Chips before, Chips after) {
        told(price ? after <= before - *price : after < before);
    });
}

void ShopView::onPropSettled(const PropSent& sent, bool went)
{
    if (!went)
        return m_services.ui.showToast(m_services.texts("shop_prop_not_sent"));
    m_services.ui.showToast(m_services.texts("shop_prop_bought", sent.name));
    m_services.sound.playSound("sound_tool");
}

void ShopView::onPurchaseTool(const PropPurchase& purchase)
{
    if (purchase.code == PropPurchase::paid) {
        m_services.ui.showToast(purchase.msg);
        m_services.sound.playSound("sound_tool");
        return;
    }
    // The shop stays under the chip offer. A suggestion that is not a whole offer is none: the offer asks for the
    // table-less one instead.
    if (purchase.offersChips)
        m_services.dialogs.showDialog(routes::QuickShopView, {.offer = purchase.quickGood});
}

void ShopView::askVipInfo()
{
    // The renewal when the player has a VIP to renew, else the VIP tab, as the lobby's own VIP mark does.
    quorvel::askVipInfo(m_services, m_request, m_upgrade);
}

// --- The list

void ShopView::askList()
{
    m_request.read<ShopList>(CMD::CLIENT_GETSHOPCONFIG, Query("pay.shop"),
                             [this](const ShopList& list) { onShopList(list); },
                             {.whenDown = WhenDown::Toast, .overlay = true});
}

void ShopView::onShopList(const ShopList& list)
{
    m_list = list;
    m_channels.setList(&*m_list);
    setVipData();
    if (m_tab == Tab::Vip)
        find("pnlVip").show();
    else
        refreshListGoldTool();
    m_channels.select(m_channels.current());
}

void ShopView::paySucceedCallback()
{
    askList();
}

// --- VIP

void ShopView::setVipData()
{
    m_upgrade.detach();
    m_pages.clear();
    m_vip.reset();
    for (const VipTier& offer : m_list->vips) {
        const Node page = m_pages.append(find<Template>("vipPage"));
        for (int line = 0; line < offer.privileges.size(); ++line) {
            const QString& value = offer.privileges[line];
            QString text = value;
            if (line == 0)
                text = m_services.texts("vip_privilege_1", m_services.formats.number_format(value));
            else if (line == 1)
                text = m_services.texts("vip_privilege_2", m_services.formats.number_format(value), "30");
            else if (line == 2)
                text = m_services.texts("vip_privilege_3", m_services.formats.number_format(value));
            const Label label = page.find<Label>(QString("txtPrivilege%1").arg(line + 1));
            label.setWrapWidth(privilegeWidth);
            label.setText(text);
        }
        page.find<Picture>("imgGift").setPicture(QString("common/icon_vip_gift_%1.png").arg(offer.level));
        page.find<Label>("txtTier").setText(m_services.texts(tierName(offer.level)));
    }
    showVipPage(0);
}

void ShopView::showVipPage(int index)
{
    m_vip.reset();
    if (m_list && index >= 0 && index < int(m_list->vips.size()))
        m_vip = m_list->vips[size_t(index)];
    setRFBtnShow(index);
    m_upgrade.detach();
    const Vip& own = m_services.userInfo.vip;
    if (m_vip && own.valid == 1 && own.level == m_vip->level && !m_services.isAtTable() && !m_atTable) {
        const Node page = m_pages.rows()[size_t(index)];
        page.addChild(m_upgrade);
        m_upgrade.setPosition(page.find("upgradePlace").position());
    }
    // The price straight followed by its currency.
    find<Button>("btnBuyVip").setTitle(m_vip ? m_vip->price + m_services.userInfo.unit : QString());
}

void ShopView::setRFBtnShow(int index)
{
    const int pages = m_pages.count();
    find("btnLeft").setVisible(index > 0);
    find("btnRight").setVisible(index < pages - 1);
}

void ShopView::buyVip()
{
    if (!m_vip)
        return;
    // The tier is the one tapped, whatever page shows when the choice is made or the payment ends. A store that cannot
    // be reached is told wherever the player is, and a purchase at a table refreshes its chips.
    quorvel::buyVip(m_services, owner(),
                    {.goods = {.gid = m_vip->gid, .gtype = "1"},
                     .level = m_vip->level,
                     .price = m_vip->price,
                     .levelName = m_services.texts(tierName(m_vip->level)),
                     .hold = find("btnBuyVip"),
                     .storeUnreachable = VipPurchase::Told::Anywhere,
                     .refreshesTable = true,
                     .onLinePayPaid = [this] { paySucceedCallback(); }});
}

// --- SVIP and web pay

void ShopView::svipShowEnter()
{
    const bool shown = !m_hasSvipRefresh && m_services.userInfo.svip_switch > 0;
    find("btnSvip").setVisible(shown);
    find("svipTip").setVisible(shown);
    find<Label>("btnSvip/txtSvipLv").setText("SVIP " + QString::number(m_services.userInfo.svipLv));
}

void ShopView::openWebPay()
{
    WebView::open(m_services.stage, m_services.ui, QUrl(m_services.userInfo.urlWebPay), *this);
}

} // namespace quorvel
