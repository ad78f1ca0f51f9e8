// The Hundreds table's chat panel: the shared one, with this game's phrases and the red packet.
#pragma once

#include "table/ChatPanel.h"

namespace quorvel::hundreds {

class ChatLayer : public ChatPanel {
public:
    explicit ChatLayer(GameSceneBase& scene);
};

} // namespace quorvel::hundreds
