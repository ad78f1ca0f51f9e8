// The chat panel of the three-card and hold'em tables, which can also address one player and use the loudspeaker.
#pragma once

#include "services/Waiting.h"
#include "table/ChatPanel.h"

namespace quorvel {

// `scene.add<ChatLayer>(scene)`
class ChatLayer : public ChatPanel {
public:
    explicit ChatLayer(GameSceneBase& scene);

private:
    Uid addressee() const override { return m_otherUid; }
    void onClosed() override { showPlayerList(false); }

    void showPlayerList(bool shown);
    void addPlayerRow(const PlayerInfo& player);
    void onHornCount(int count);

    // Stays until another player is picked.
    Uid m_otherUid = 0;
    Waiting m_request;
};

} // namespace quorvel
