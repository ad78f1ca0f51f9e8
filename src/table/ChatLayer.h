// The chat panel of the three-card and hold'em tables, which can also address one player and use the loudspeaker.
#pragma once

#include "table/ChatPanel.h"

namespace quorvel {

class Json;

// `scene.add<ChatLayer>(scene)`
class ChatLayer : public ChatPanel {
public:
    explicit ChatLayer(GameSceneBase& scene);

    void onShow(ChatPage page = ChatPage::Faces) override;

private:
    Uid addressee() const override { return m_otherUid; }
    void onClosed() override { showPlayerList(false); }

    void showPlayerList(bool shown);
    void addPlayerRow(const PlayerInfo& player);
    void onHornCount(const Json& reply);

    // Stays until another player is picked.
    Uid m_otherUid = 0;
};

} // namespace quorvel
