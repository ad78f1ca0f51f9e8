/*
 * Sets up the shared chat panel with this table's phrases and record sizes, and adds a footer that
 * describes the red packet and sends one.
 */
#include "games/hundreds/ChatLayer.h"

#include "services/Services.h"
#include "table/GameSceneBase.h"
#include "ui/RichLabel.h"

namespace quorvel::hundreds {

namespace {

// Used for the description only: the button passes the message type and 0, so a change here alters
// the text and not what is sent.
constexpr Chips redPacketAmount = 1000;

} // namespace

ChatLayer::ChatLayer(GameSceneBase& scene)
    : ChatPanel(scene, {.phrases = scene.services().quickTalk.getHundredMsg(),
                        .phraseWidth = 400,
                        .record = {.textWidth = 280, .fitsText = true, .rowMargin = 63},
                        .footerHeight = 156})
{
    const Node footer = find("footer").addLayout("RedPacketFooter");
    const Node place = footer.find("description");
    const auto description =
        place.add<RichLabel>(stage(), RichOptions{.size = {500, 0}, .fontSize = 26, .align = RichAlign::Center});
    // Written as the server's red-packet notices and their toasts write the same amount: whole and ungrouped.
    description->setRichString(scene.services().texts.markup("hundreds_red_packet_des", redPacketAmount));
    // Anchored by its middle, so that the text stays centred in its place whatever height it
    // takes.
    description->setAnchor(anchor::centre);
    description->setPosition(place.centre());
    onPress(
        footer.find("btnRedPacket"), [this] { send(ChatType::RedPacket, 0); }, false);
}

} // namespace quorvel::hundreds
