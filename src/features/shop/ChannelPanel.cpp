/*
 * Runs the channel list and the goods table beside it. A tap on an entry or an operator ends in
 * select(), which records the channel, shows or hides the card code box, resizes the table and
 * reloads it from the last list. From there an order takes one of two ways: buy() from a goods
 * cell, or charge() with a typed cash-card code. Both report a paid order through `m_paid`.
 * `m_current` and `m_shown` are the state that the cells and the orders rely on.
 */
#include "features/shop/ChannelPanel.h"

#include "routes/Tips.h"
#include "services/Services.h"
#include "ui/Shades.h"

namespace quorvel {
namespace {

constexpr double tallTable = 400;
constexpr double shortTable = 310;
// Until the first channel is chosen.
constexpr double firstTable = 406;

// The channel list's entries, in their order; 0 is the SMS group.
struct Entry {
    const char* name;
    const char* title;
    int paytype;
};
constexpr std::array entries{Entry{"btnSms", "shop_channel_sms", 0},
                             Entry{"btn12Call", "shop_channel_12call", paytype::twelveCall},
                             Entry{"btnTrueMoney", "shop_channel_truemoney", paytype::trueMoney},
                             Entry{"btnBlueCoins", "shop_channel_bluecoins", paytype::blueCoins},
                             Entry{"btnLinePay", "LINE Pay", paytype::linePay},
                             Entry{"btnStore", "Google play", paytype::google}};
// The first operator listed when the group opens is the one whose type equals smsFirst, so that
// type has to stay among these for one of them to be marked.
constexpr std::array operators{std::pair{"btnAis", paytype::ais}, std::pair{"btnTrue", paytype::trueSms},
                               std::pair{"btnDtac", paytype::dtac}};

// An empty answer means that no toast is shown: charge() checks for it, so an unreachable store or
// an unpaid order passes silently.
QString cardAnswer(PayResult result)
{
    switch (result) {
    case PayResult::Paid:
        return "charge_succeed";
    case PayResult::CardUsed:
        return "cashcard_was_used";
    case PayResult::CardWrong:
        return "cashcard_was_wrong";
    case PayResult::CardExpired:
        return "cashcard_was_expired";
    case PayResult::StoreUnreachable:
    case PayResult::NotPaid:
        break;
    }
    return {};
}

// Game coordinates are y-up: the table grows and shrinks at its foot, under the channel list's top.
void setHeightKeepingTop(const Node& node, double height)
{
    // `above` is the share of the height over the anchor. With the anchor at 0.5, y 300 and height
    // 406, the top is 503; at height 310 the new y is 503 - 155 = 348, so the top stays and the
    // foot rises from 97 to 193.
    const double above = 1 - node.anchor().y();
    const double top = node.position().y() + node.height() * above;
    node.setSize({node.width(), height});
    node.setY(top - height * above);
}

} // namespace

ChannelPanel::ChannelPanel(Services& services, Dialog& shop, Callback paid)
    : Lifetime(shop.owner()), m_services(services), m_shop(shop), m_paid(std::move(paid)),
      m_entries(shop.find<ListView>("pnlThird/lvChannels")), m_goods(shop.find<CellList>("pnlThird/lvThirdGoods"))
{
    // Nothing is selected here: the table stays empty at its first height until select() is
    // called, though current() already answers smsFirst.
    m_shop.find("pnlThird/pnlCard").hide();
    setHeightKeepingTop(m_goods, firstTable);
    for (size_t index = 0; index < entries.size(); ++index) {
        const Node entry = m_entries.append(shop.find<Template>("channelEntry"));
        entry.setName(entries[index].name);
        // A title starting with "shop_" is a text key to look up; the others are brand names shown
        // as they stand.
        const QString title = entries[index].title;
        entry.find<Label>("title").setText(title.startsWith("shop_") ? services.texts(title) : title);
        entry.find("arrow").setVisible(entries[index].paytype == 0);
        // The store entry is the device's own store, which is Google wherever this panel shows.
        const int type = index + 1 == entries.size() ? services.orders.storeType() : entries[index].paytype;
        // Kept in the order of `entries`: tapEntry() uses the same index for both, and
        // setSmsOpen() takes the front one for the SMS group.
        m_entryTypes.emplace_back(entry, type);
        entry.onTap([this, index] {
            m_services.ui.playClick();
            tapEntry(index);
        });
    }
    // One copy serves the panel's whole life, moving in and out of the list as the group opens and
    // closes.
    m_operators = shop.find<Template>("operators").copy();
    for (const auto& [name, type] : operators) {
        // The name is kept as a QString so that the comparison below is by content, not by
        // pointer.
        m_operators.find(name).onTap([this, type = type, name = QString(name)] {
            m_services.ui.playClick();
            for (const auto& [other, unused] : operators)
                m_operators.find(other).set("chosen", other == name);
            select(type);
        });
    }
    m_goods.setCells(shop.find<Template>("thirdCell"), [this](const Node& cell, int row) { fillCell(cell, row); });

    const EditBox code = shop.find<EditBox>("pnlThird/pnlCard/txtCode");
    code.setPlaceholder(services.texts("input_charge_code"));
    // Passed as typed: the publisher judges it.
    code.onEdit([this, code](EditBox::Event event) {
        // Both events store the text, so charge() has the latest code even if editing has not
        // ended.
        if (event == EditBox::Event::Ended || event == EditBox::Event::Changed)
            m_code = code.text();
    });
    services.ui.onClick(shop.find("pnlThird/pnlCard/btnCharge"), [this] { charge(); });
}

ChannelPanel::~ChannelPanel()
{
    // Out of the list, it is the shop's to free.
    if (m_operators && !m_operators.parent())
        m_operators.remove();
}

void ChannelPanel::tapEntry(size_t index)
{
    const auto& [entry, type] = m_entryTypes[index];
    for (const auto& [other, unused] : m_entryTypes)
        other.set("chosen", other == entry);
    // The group opens and closes by its own taps; any other entry closes it.
    setSmsOpen(type == 0 && !m_smsOpen);
    // This also runs on the tap that closes the group. Type 0 becomes smsFirst, so closing it
    // after choosing another operator returns the channel to the first one.
    select(type);
    // The group lists its first operator, whichever was chosen before it closed.
    for (const auto& [name, operatorType] : operators)
        m_operators.find(name).set("chosen", operatorType == current());
}

void ChannelPanel::setSmsOpen(bool open)
{
    // Repeated calls must do nothing: tapEntry() asks for a closed group on every tap of another
    // entry, when the operators are usually out of the list already.
    if (open == m_smsOpen)
        return;
    m_smsOpen = open;
    m_entryTypes.front().first.find("arrow").set("name", open ? "icon/down" : "icon/right");
    if (open) {
        // Position 1 is directly under the SMS entry. The entries below shift in the list, but
        // `m_entryTypes` holds nodes, not positions, and is unaffected.
        m_entries.insert(1, m_operators);
    } else {
        m_operators.detach();
    }
}

// Sets `m_current` and `m_shown` before the reload, because fillCell() reads both. Storing a new
// list with setList() does not refresh the table by itself; select() has to follow.
void ChannelPanel::select(int paytype)
{
    if (paytype == 0)
        paytype = smsFirst;
    m_current = paytype;
    const bool card = paytype::isCashCard(paytype);
    const Node box = m_shop.find("pnlThird/pnlCard");
    box.setVisible(card);
    setHeightKeepingTop(m_goods, card ? shortTable : tallTable);
    if (card) {
        // The stored code and the box are emptied together, so that a code typed for one brand is
        // not sent with another.
        m_code.clear();
        m_shop.find<EditBox>("pnlThird/pnlCard/txtCode").setText({});
    }
    // With no list yet, or none for this channel, the table is simply empty. The goods are copied,
    // so the rows shown do not change when the list is replaced.
    const auto* listed = m_list ? m_list->coinsFor(paytype) : nullptr;
    m_shown = listed ? *listed : std::vector<CoinGoods>{};
    m_goods.reload(int(m_shown.size()));
}

void ChannelPanel::fillCell(const Node& cell, int row)
{
    // `row` must lie within `m_shown`, whose size is the count given to reload().
    const CoinGoods& goods = m_shown[size_t(row)];
    const Picture picture = cell.find<Picture>("imgGoods");
    // Set before the download is asked for, so that a reused cell does not keep the picture of its
    // former goods.
    picture.setPicture("table/money_bag");
    m_services.heads.download(m_services.addresses().good + goods.img, picture);
    cell.find<Label>("txtDesc").setText(goods.rate);
    cell.find<Label>("txtChips")
        .setText(
            coinText(goods.gold, [this](const QString& amount) { return m_services.formats.number_format(amount); }) +
            "$");
    cell.find<Label>("btnBuy/txtPrice").setText(goods.money + "\n" + m_services.texts("shop_currency"));
    // A cash card's goods only say what each value buys: the card is charged below.
    const bool enabled = !paytype::isCashCard(current());
    const Node button = cell.find("btnBuy");
    button.setEnabled(enabled);
    button.setTouchEnabled(enabled);
    // The goods are captured by value, since the cell may be filled with another row later.
    m_services.ui.onClick(button, [this, goods] { buy(goods); });
    // Set once more after onClick(), so that a cash card's button stays untouchable whatever
    // wiring the click does to it.
    button.setTouchEnabled(enabled);
}

// Orders goods through the current channel in one of three ways: SMS asks for confirmation first,
// LINE Pay orders at once, and the remaining types order under an overlay with a toast if the
// store cannot be reached. Cash cards are turned away, as they go through charge().
void ChannelPanel::buy(const CoinGoods& goods)
{
    // The whole list is held while the purchase is on its way: its cells change hands as it scrolls or refills.
    const Node list = m_goods;
    Orders& orders = m_services.orders;
    // Read once and carried into the confirmation, so the order keeps the channel it was asked for
    // even if the selection changes meanwhile.
    const int type = current();
    if (paytype::isCashCard(type))
        return;
    // Makes a handler instead of being one: the confirmation can hold a copy of it and create the
    // handler when the order is placed.
    const auto onPaid = [this] {
        return [this](const PayResult& result) {
            if (result == PayResult::Paid)
                m_paid();
        };
    };
    if (paytype::isSms(type)) {
        // The chips as the goods' row writes them, and the price as its buy button does.
        const QString chips =
            coinText(goods.gold, [this](const QString& amount) { return m_services.formats.number_format(amount); });
        m_services.dialogs.showDialog(routes::TipsDialogS,
                                      {.labTxt = m_services.texts("are_you_sure_buy_coins", goods.money, chips),
                                       .btnList = TipsData::oneButton(),
                                       .cbOk = m_shop.owner().guard([this, goods, type, onPaid, list](Weak<Dialog>) {
                                           m_services.orders.buy({.goods = {.gid = goods.gid},
                                                                  .paytype = type,
                                                                  .currency = "THB",
                                                                  .hold = list,
                                                                  .owner = m_shop.owner(),
                                                                  .onScreen = onPaid(),
                                                                  .creditAbout = shopControls(m_shop)});
                                       })});
        return;
    }
    if (type == paytype::linePay) {
        orders.buy({.goods = {.gid = goods.gid},
                    .paytype = type,
                    .hold = list,
                    .owner = m_shop.owner(),
                    .onScreen = onPaid(),
                    .creditAbout = shopControls(m_shop)});
        return;
    }
    // Taken as references so that the `always` handler does not capture `this` and needs nothing
    // from the panel. What does need the panel, `m_paid`, goes into `onScreen`, next to the shop
    // as owner.
    UiMgr& ui = m_services.ui;
    const LanguageMgr& texts = m_services.texts;
    orders.buy({.goods = {.gid = goods.gid},
                .paytype = type,
                .overlay = shades::goodsList,
                .hold = list,
                .always =
                    [&ui, &texts](const PayResult& result) {
                        if (result == PayResult::StoreUnreachable)
                            ui.showToast(texts("app_store_not_connect"));
                    },
                .owner = m_shop.owner(),
                .onScreen = onPaid(),
                .creditAbout = shopControls(m_shop)});
}

void ChannelPanel::charge()
{
    const int type = current();
    // Without a code, or on a channel that is not a cash card, the button does nothing and says
    // nothing.
    if (m_code.isEmpty() || !paytype::isCashCard(type))
        return;
    UiMgr& ui = m_services.ui;
    const LanguageMgr& texts = m_services.texts;
    // A cash-card order always names goods "1": the card's value decides what it buys.
    m_services.orders.buy({.goods = {.gid = "1"},
                           .paytype = type,
                           .cardCode = m_code,
                           .hold = m_shop.find("pnlThird/pnlCard/btnCharge"),
                           .always =
                               [&ui, &texts](const PayResult& result) {
                                   if (const QString answer = cardAnswer(result); !answer.isEmpty())
                                       ui.showToast(texts(answer));
                               },
                           .owner = m_shop.owner(),
                           .onScreen =
                               [this](const PayResult& result) {
                                   // A used, wrong or expired card gets its toast above, but the
                                   // shop's list is asked for again only after a payment.
                                   if (result == PayResult::Paid)
                                       m_paid();
                               },
                           .creditAbout = shopControls(m_shop)});
}

} // namespace quorvel
