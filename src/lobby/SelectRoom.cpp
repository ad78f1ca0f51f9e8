/*
 * Offers up to three stake levels of the game that the caller names, and turns a tap into a
 * request to enter. onShow stores the game id, and from then on isHoldem() chooses the title, the
 * query, the panel, the stake text and the game entered, so the id must be set before the list is
 * asked for. The reply goes into m_levels, and loadLevelList fills the buttons from there. The
 * quick start names a game but no level.
 */
#include "lobby/SelectRoom.h"

#include "routes/Read.h"
#include "routes/Settings.h"
#include "services/Services.h"
#include "wire/general.pb.h"

namespace quorvel {
namespace {

constexpr int shownLevels = 3;
// Where the English three-card list puts a level's picture, in the button's own points.
constexpr Point typeSpot{162, 162};
// The picture is added at run time, so a later fill can find it again only by this name.
constexpr const char* typeName = "iconType";

} // namespace

SelectRoom::SelectRoom(Services& services) : Dialog(services, "select"), m_services(services)
{
    find("btnBack").onTap([this] {
        m_services.ui.playClick();
        clearDialog();
    });
    find("btnHelp").onTap([this] {
        m_services.ui.playClick();
        m_services.dialogs.showSubDialog(parent(), routes::HelpView, {.roomEnter = true});
    });
    m_services.ui.onClick(find("btnQuickStart"),
                          [this] { m_services.functions.QuickGameReq(isHoldem() ? GameID::DZPK : GameID::ZJH, 1); });
}

void SelectRoom::onShow(const SelectRoomData& data)
{
    if (!data.gameID)
        return;
    m_gameID = *data.gameID;
    find<Picture>("imgTitle")
        .setPicture(isHoldem() ? "select/select_img_title_holdem.png" : "select/select_img_title_classic.png");
    sendGetLevelList(m_gameID, 1);
    find("btnHelp").setVisible(m_gameID == GameID::ZJH);
}

void SelectRoom::sendGetLevelList(int gameid, int subgameid)
{
    // Both reply types carry `levels`, so one generic handler serves either query.
    const auto show = [this](const auto& reply) {
        m_levels = reply.levels;
        loadLevelList();
    };
    // However late the list comes, it is shown: nothing waits on it meanwhile but the empty list.
    const Read untimed{.timeOut = std::nullopt};
    if (isHoldem())
        m_request.read<HoldemLevels>(CMD::SERVER_GENERAL_GET_CFG, Query("general.getTexasList"), show, untimed);
    else
        m_request.read<RoomLevels>(CMD::SERVER_GENERAL_GET_CFG,
                                   Query("general.getCfg").add("gameid", gameid).add("subgameid", subgameid), show,
                                   untimed);
}

// Hold'em shows the base and its double: basechips 500 gives the texts of 500 and 1000 with a
// slash between.
QString SelectRoom::stakeText(const RoomLevel& level) const
{
    const Formats& formats = m_services.formats;
    if (!isHoldem())
        return formats.getStringGold(double(level.basechips));
    return formats.getStringGold(double(level.basechips)) + "/" + formats.getStringGold(double(level.basechips * 2));
}

// An upper limit that formats as "0" stands for no limit: 1000 and 0 give "≥" and the minimum,
// 1000 and 5000 give both with "~" between.
QString SelectRoom::rangeText(const RoomLevel& level) const
{
    const QString min = m_services.formats.formatBigNumber(level.limitmin);
    const QString max = m_services.formats.formatBigNumber(level.limitmax);
    const QString lead = m_services.texts("select_root_enter_tips");
    return max == "0" ? lead + "≥" + min : lead + min + "~" + max;
}

void SelectRoom::loadLevelList()
{
    const Node panel = find(isHoldem() ? "Panel_dzpk" : "Panel_jd");
    panel.show();
    find("btnQuickStart").setVisible(!m_levels.empty());
    const bool pictured = !isHoldem() && m_services.config.language == Language::English;
    // Positions count from 1, as the button names do, and the list from 0. Two levels fill the
    // first two buttons and hide the third; a fourth level would not be shown.
    for (int position = 1; position <= shownLevels; ++position) {
        const Node button = panel.find(QString("Button_room_%1").arg(position));
        if (position > int(m_levels.size())) {
            button.hide();
            continue;
        }
        const RoomLevel& level = m_levels[position - 1];
        button.show();
        button.find<Label>("Label_num").setText(QString::number(level.num));
        const Label stake = button.find<Label>("Label_stake");
        stake.setText(stakeText(level));
        stake.setVisible(!pictured);
        // Without this, each further fill would lay another picture over the last one.
        if (const Node shown = button.findIfAny(typeName))
            shown.remove();
        if (pictured) {
            const auto type = button.add<Picture>(QString("select/iconType_%1.png").arg(position));
            type.setName(typeName);
            type.setAnchor(anchor::centre);
            type.setPosition(typeSpot);
        }
        button.find<Label>("Label_range").setText(rangeText(level));
        // The level number is captured by value, because `level` refers into m_levels, which the
        // next reply replaces.
        m_services.ui.onClick(button, [this, number = level.level] { enter(number); });
    }
}

void SelectRoom::enter(int level)
{
    m_services.functions.EnterGameReq(isHoldem() ? GameID::DZPK : GameID::ZJH, 1, level);
}

} // namespace quorvel
