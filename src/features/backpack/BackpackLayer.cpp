/*
 * Shows the player's props in a five-column grid that starts with a shop cell. The constructor
 * asks the server for the list at once; the reply, or an empty list after a failure, goes to
 * addList, which rebuilds the cells together with m_itemList, the record through which a shown
 * count is later changed in place. A cell's icon opens a tip and its use button leads to use(),
 * which acts on the horn and the rename card. Both ways of closing pass through onClose.
 */
#include "features/backpack/BackpackLayer.h"

#include "base/MarkupFill.h"
#include "routes/Horn.h"
#include "routes/Read.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "stage/Action.h"
#include "stage/Scrolling.h"
#include "ui/Markup.h"
#include "ui/RichLabel.h"

namespace quorvel {
namespace {

const QString shopCell = "0";
const QString horn = "101";
const QString renameCard = "102";
constexpr Millis tipFade = 100ms;
constexpr Millis tipShown = 10s;
constexpr Point tipOffset{42, 202};
constexpr double tipWidth = 270;

} // namespace

// An entry that is no object or has no id gives nothing, since use() tells props apart by id
// alone; the other fields may be empty.
std::optional<Prop> Prop::decode(const Json& prop)
{
    if (!prop.isObject() || prop["propid"].text().isEmpty())
        return std::nullopt;
    return Prop{.propid = textOf(prop["propid"], Prop::idLimit),
                .name = textOf(prop["name"], Prop::textLimit),
                .num = amountOf(prop["num"]),
                .icon = textOf(prop["icon"], Prop::addressLimit),
                .desc = textOf(prop["desc"], Prop::textLimit)};
}

// Rounds up to whole rows: 5 cells give (5 - 1) / 5 + 1 = 1 row, 6 give 2. One row is 308 high and
// is raised to the view's 461; two give 616.
double BackpackLayer::innerHeight(int cells)
{
    const int rows = (cells - 1) / columns + 1;
    return std::max(viewHeight, rows * rowHeight);
}

// The y axis points up, so rows count down from the top, starting at 1 to reach the cell's lower
// edge. Index 3 in a height of 461 is column 3, row 1: x = 621, y = 461 - 308 = 153.
Point BackpackLayer::cellPosition(int index, double innerHeight)
{
    const int column = index % columns;
    const int row = index / columns + 1;
    return {column * cellWidth, innerHeight - row * rowHeight - (row - 1) * rowGap};
}

BackpackLayer::BackpackLayer(Services& services) : Dialog(services, "BackpackLayer"), m_services(services)
{
    // The two cells are templates that addList copies; they stay hidden and each copy is shown.
    find("shopCell").hide();
    find("propCell").hide();
    find("tip").hide();
    find("pnlTip").hide();
    find("pnlTip").onTap([this] { hideTip(); });
    services.ui.onClick(find("btnClose"), [this] { onClose(false); });
    find("pnlMask").onTap([this] { onClose(false); });
    sendItemList();
}

std::optional<PropList> PropList::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    PropList list;
    for (const Json& item : data.items()) {
        if (auto prop = Prop::decode(item))
            list.props.push_back(std::move(*prop));
    }
    return list;
}

void BackpackLayer::onShow(const BackpackData& data)
{
    m_data = data;
}

void BackpackLayer::clear()
{
    // The member is emptied before the call, so a second clear() finds nothing to run.
    if (auto shown = std::exchange(m_data.onShowCb, {}))
        shown();
}

void BackpackLayer::sendItemList()
{
    // A failed read still builds the grid, with no props, so the shop cell stays within reach.
    m_request.read<PropList>(
        CMD::SERVER_KNAPSACKVIEW, Query("prop.getUserPropList").add("uid", m_services.userInfo.uid),
        [this](const PropList& list) { addList(list.props); }, {.overlay = true, .onFailure = [this] { addList({}); }});
}

void BackpackLayer::addList(const std::vector<Prop>& props)
{
    const auto view = find<ScrollView>("svItems");
    const Node inner = view.content();
    inner.removeAllChildren();
    // The records hold the nodes just removed, so they go with them.
    m_itemList.clear();
    // The shop is an ordinary entry at index 0, so it counts in the height and takes the first
    // place.
    std::vector<Prop> cells{Prop{.propid = shopCell}};
    cells.insert(cells.end(), props.begin(), props.end());
    const double height = innerHeight(int(cells.size()));
    view.setContentSize({columns * cellWidth, height});
    view.setScrollEnabled(height > viewHeight);
    view.scrollToStart();
    const QString base = m_services.addresses().cdn;
    for (int index = 0; const Prop& prop : cells) {
        const bool isShop = prop.propid == shopCell;
        const Node cell = find<Template>(isShop ? "shopCell" : "propCell").copy();
        cell.show();
        cell.setAnchor(anchor::bottomLeft);
        cell.setPosition(cellPosition(index++, height));
        inner.addChild(cell);
        m_itemList.emplace_back(cell, prop);
        if (isShop) {
            m_services.ui.onClick(cell.find("btnIcon"), [this] {
                m_services.dialogs.showDialog(
                    routes::ShopView, {.Goldtype = "2", .onRefreshCb = owner().guard([this] { sendItemList(); })});
            });
            continue;
        }
        cell.find<Label>("txtName").setText(prop.name);
        cell.find<Label>("txtNum").setText("x" + QString::number(prop.num));
        m_services.heads.download(base + prop.icon, cell.find<Picture>("imgIcon"));
        // The handlers keep their own copies of cell and prop, because `cells` ends with this
        // call.
        cell.find("btnIcon").onTap([this, cell, prop] { showTip(cell, prop); });
        m_services.ui.onClick(cell.find("btnUse"), [this, prop] { use(prop); });
    }
}

void BackpackLayer::use(const Prop& prop)
{
    if (prop.propid == horn) {
        // Only the background is hidden while the horn dialog is up; the backpack itself stays, so
        // both guarded callbacks can still reach it.
        find("bg").hide();
        m_services.dialogs.showDialog(routes::LabaLayer,
                                      {.refreshNumCb = owner().guard([this](int left) {
                                           updateLabaNum(left);
                                           m_services.ui.showToast(m_services.texts("sended_successfully"));
                                       }),
                                       .showBackpackCb = owner().guard([this] { find("bg").show(); })});
        return;
    }
    if (prop.propid != renameCard)
        return;
    // With no free rename left the backpack closes straight into the rename callback; otherwise
    // the player confirms first.
    if (m_services.userInfo.freeRename <= 0)
        return onClose(true);
    m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = m_services.texts("free_rename_cared"),
                                                        .btnList = TipsData::twoButtons(),
                                                        .cbOk = owner().guard([this](auto) { onClose(true); })});
}

void BackpackLayer::updateLabaNum(qint64 num)
{
    // With none left the whole list is asked for again, which lays out the grid anew; any other
    // count just changes the label, so 3 shows as "x3".
    if (num <= 0)
        return sendItemList();
    for (const auto& [cell, prop] : m_itemList) {
        if (prop.propid == horn)
            cell.find<Label>("txtNum").setText("x" + QString::number(num));
    }
}

void BackpackLayer::showTip(const Node& cell, const Prop& prop)
{
    const Node tip = find("tip");
    const Node content = tip.find("content");
    content.removeAllChildren();
    // Stops the timer of a tip shown earlier, which would otherwise hide this one too soon.
    tip.stopAllActions();
    const Point corner = cell.toScene({0, 0});
    // The cell and the tip have different parents, so the corner goes through scene coordinates.
    tip.setPosition(tip.parent().fromScene(corner + tipOffset));
    const auto text = content.add<RichLabel>(
        stage(), "<default size=20 color=#F4C7B1 width=270/>" + m_services.texts.markup("backpack_item") +
                     fillMarkup("<text color=#FFD95E>%s</text><br>%s", prop.name, prop.desc));
    text->setAnchor(anchor::bottomLeft);
    text->setPosition({10, 22});
    tip.setSize(Size(tip.width(), text->height() + 30));
    tip.setOpacity(0);
    tip.show();
    find("pnlTip").show();
    tip.run(sequence(fadeIn(tipFade), delay(tipShown), call([this] { hideTip(); })));
}

void BackpackLayer::hideTip()
{
    const Node tip = find("tip");
    find("pnlTip").hide();
    // The tip may already be hidden when this runs; there is then nothing to fade.
    if (!tip.isVisible())
        return;
    tip.stopAllActions();
    tip.run(sequence(fadeOut(tipFade), call([tip] { tip.hide(); })));
}

void BackpackLayer::onClose(bool isRenameItem)
{
    // Copied first, because the backpack is not kept once closed and its members may go with it.
    const auto rename = m_data.renameItemCb;
    clearDialog();
    if (isRenameItem && rename)
        rename(true);
}

} // namespace quorvel
