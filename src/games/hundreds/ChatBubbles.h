// The table's chat on the table itself: bubbles and faces at the seats, two bubbles for everyone else, and red packets.
#pragma once

#include "games/hundreds/Places.h"
#include "table/ChatMessages.h"
#include "table/TalkBubble.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

struct PulledFace {
    FaceSet set;
    int number;
};

class ChatBubbles {
public:
    ChatBubbles(UiServices& services, Node host) : m_services(services), m_host(std::move(host)) {}

    // Crowd bubbles. The notice of a red packet stands at the top, anything else at the lower left.
    void ShowChat(Uid uid, const QString& text, const QString& fid, ChatType type);
    void ShowChat(Uid uid, PulledFace face, const QString& fid);

    void ShowSitDownChat(Seat seat, const QString& text);
    void ShowSitDownImage(Seat seat, PulledFace face);

    // For the sender of a red packet, and for those who receive it.
    void RedBag() const;
    void RedGold() const;

private:
    Node addCrowdBubble(Uid uid, const QString& fid, ChatType type) const;
    void pushCrowdBubble(const Node& bubble);
    void ChatSetPosition();

    UiServices& m_services;
    Node m_host;
    // The newest first.
    std::array<Node, 2> m_ChatList;
    std::array<Weak<TalkBubble>, seatCount> m_ChatSitList;
    std::array<Node, seatCount> m_ImageSitList;
};

} // namespace quorvel::hundreds
