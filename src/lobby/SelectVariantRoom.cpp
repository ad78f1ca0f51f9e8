/*
 * Puts the variants that the server lists on buttons already present in the layout, and enters the
 * one tapped. onEnter sends the request, loadGameList matches the entries to buttons, and onExit
 * settles the request. The quick start does not depend on the list, since it draws its variant at
 * random. The rules open as a child layer, where two tabs swap two texts.
 */
#include "lobby/SelectVariantRoom.h"

#include "lobby/Rules.h"
#include "services/Services.h"

#include <random>

namespace quorvel {
namespace {

constexpr int handledEntries = 6;

} // namespace

SelectVariantRoom::SelectVariantRoom(Services& services) : Layer(services.stage, "select"), m_services(services)
{
    find<Picture>("imgTitle").setPicture("select/select_img_title.png");
    find("btnHelp").show();
    find("btnQuickStart").show();
    find("btnBack").onTap([this] {
        m_services.ui.playClick();
        remove();
    });
    find("btnHelp").onTap([this] {
        m_services.ui.playClick();
        addChild(View::create<RoomRuleView>(m_services).node(), 1);
    });
    m_services.ui.onClick(find("btnQuickStart"), [this] {
        static thread_local std::mt19937 generator{std::random_device{}()};
        // Both ends belong to the range, so there are 101 draws: 51 even and 50 odd.
        const int draw = std::uniform_int_distribution(0, 100)(generator);
        enter(GameID::ZJH, lobby::variantOfDraw(draw));
    });
}

void SelectVariantRoom::onEnter()
{
    sendGetGameList();
}

void SelectVariantRoom::onExit()
{
    // The read has no time-out of its own, so the request is settled here, when the layer leaves
    // the stage.
    m_request.settle();
}

void SelectVariantRoom::sendGetGameList()
{
    m_request.read<VariantList>(CMD::SERVER_GENERAL_GET_LIST, Query("general.getList"),
                                [this](const VariantList& reply) { loadGameList(reply); },
                                // However late the list comes, it is shown.
                                {.timeOut = std::nullopt});
}

void SelectVariantRoom::loadGameList(const VariantList& reply)
{
    m_list = reply.entries;
    find("Panel_bz").show();
    for (int index = 0; index < std::min(int(m_list.size()), handledEntries); ++index) {
        const VariantEntry& entry = m_list[index];
        // The button is found by the entry's subgameid, not by its place: an entry with subgameid
        // 4 that comes first shows Button_bianzhong4. An entry without a button is passed over,
        // but still counts towards the six handled.
        const Node button = find("Panel_bz").findIfAny(QString("Button_bianzhong%1").arg(entry.subgameid));
        if (!button)
            continue;
        button.show();
        button.find<Label>("Label_num").setText(QString::number(entry.num));
        // The handler keeps its own copy of the entry, since the reference would dangle once
        // m_list is assigned again.
        m_services.ui.onClick(button, [this, entry] { enter(entry.gameid, entry.subgameid); });
    }
}

void SelectVariantRoom::enter(int gameId, int subGameId)
{
    m_services.functions.EnterGameReq(gameId, subGameId, 1);
}

RoomRuleView::RoomRuleView(Services& services) : Layer(services.stage, "HelpVRoomLayer")
{
    find<Label>("txtExchange").setText(services.texts("change_rule_des"));
    find<Label>("txtJoker").setText(services.texts("joker_rule_des"));
    find("btnClose").onTap([this, &services] {
        services.ui.playClick();
        remove();
    });
    const auto tab = [this](const QString& name, bool exchange) {
        const Node root = find(name);
        return TabRecord{.root = root,
                         .node = root.find("tabBg"),
                         .node2 = root.find("tabTxt"),
                         .bg1 = "common/btn_select_1.png",
                         .bg2 = "common/btn_select_2.png",
                         .fgTxt = true,
                         .callback = [this, exchange] {
                             // Each tab sets both texts, so whichever callback ran last leaves
                             // exactly one of them visible.
                             find("txtExchange").setVisible(exchange);
                             find("txtJoker").setVisible(!exchange);
                         }};
    };
    UiMgr::tabMgrEx({tab("tabExchange", true), tab("tabJoker", false)});
}

} // namespace quorvel
