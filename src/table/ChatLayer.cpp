/*
 * Adds a player list and a loudspeaker button to the chat panel. The list and the chat pages take
 * turns on the same panel, switched by showPlayerList. Picking a player stores the uid that
 * ChatPanel's sendText reads through `addressee`, and starts the typed line with that player's
 * name.
 */
#include "table/ChatLayer.h"

#include "routes/Horn.h"
#include "routes/Read.h"
#include "services/Services.h"
#include "table/GameSceneBase.h"

namespace quorvel {

namespace {

constexpr int hornItem = 101;

} // namespace

ChatLayer::ChatLayer(GameSceneBase& scene)
    : ChatPanel(scene, {.phrases = scene.services().quickTalk.getNormalMsg()}), m_request(scene.services(), this)
{
    find("bg").set("addresses", true);
    onPress(find("Button_siliao"), [this] {
        m_field.setText({});
        showPlayerList(true);
    });
    onPress(find("Button_return"), [this] { showPlayerList(false); });
    // The count is asked for on each press, and onHornCount decides what follows once the answer
    // is in.
    onPress(find("Button_laba"), [this] {
        m_request.read<PropCount>(CMD::CLIENT_LABA_SELECT_GAME, Query("prop.getPropInfo").add("id", hornItem),
                                  [this](const PropCount& horns) { onHornCount(horns.num); });
    });
    // Puts the buttons and pages in their starting state, with the list hidden.
    showPlayerList(false);
}

void ChatLayer::showPlayerList(bool shown)
{
    showPages(!shown);
    find("Panel_players").setVisible(shown);
    find("Button_laba").setVisible(!shown);
    find("Button_return").setVisible(shown);
    find<Button>("Button_siliao").setFace(shown ? "chat/common/zjh_img_chat3.png" : "chat/common/zjh_img_chat4.png");
    // Emptied when hiding as well; each opening builds the rows anew from the players then in the
    // room.
    find<ListView>("ListView_players").clear();
    if (!shown)
        return;
    const std::vector<PlayerInfo> players = m_scene.getRoomPlayer();
    find("Label_noPlayer").setVisible(players.empty());
    for (const PlayerInfo& player : players)
        addPlayerRow(player);
}

void ChatLayer::addPlayerRow(const PlayerInfo& player)
{
    Services& services = m_scene.services();
    const Node row = find<ListView>("ListView_players").append(find<Template>("Panel_player"));
    const bool nameless = player.nickName.isEmpty();
    const QString name = nameless ? QString::number(player.uid) : player.nickName;
    row.find<Label>("Label_name").setText(name);
    services.heads.GetUserIcon(player.uid, player.fid, row.find("imgHead"), 0.42, {43, 43});
    // The row keeps copies, since `player` refers into a vector that showPlayerList drops on
    // return. A nameless player with uid 1024 is listed as "1024" but addressed with the tourist
    // text in front of the number.
    onPress(row, [this, uid = player.uid, address = nameless ? services.texts("tourist") + name : name] {
        m_otherUid = uid;
        m_field.setText('@' + address + "   ");
        showPlayerList(false);
    });
}

void ChatLayer::onHornCount(int count)
{
    Services& services = m_scene.services();
    // Without horns the panel stays open behind the toast; otherwise the dialog takes over and the
    // panel closes.
    if (count <= 0)
        return services.ui.showToast(services.texts("do_not_hava_speakers"));
    services.dialogs.showDialog(routes::LabaLayer, {.num = count});
    closeUI();
}

} // namespace quorvel
