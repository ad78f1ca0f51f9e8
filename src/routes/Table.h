// The dialogs that the three-card and hold'em tables share, and what a dialog may ask of the table beneath it.
#pragma once

#include "base/Types.h"
#include "base/WeakFace.h"
#include "routes/Route.h"

#include <QString>

namespace quorvel {

enum class ChatType { Text = 0, Face = 1, Phrase = 2, Voice = 3, Prop = 4, RedPacket = 5, VipFace = 6 };

// Every table scene is one, and hands itself to the profiles that it opens as a `WeakFace<TableTalk>`.
class TableTalk {
public:
    virtual ~TableTalk() = default;

    // Nothing shows until the server's broadcast comes back.
    virtual void onSocketChat(ChatType type, int number, const QString& text, Uid atUid) = 0;
    virtual void sendAddFriend(Uid uid) = 0;
    // The price of a thrown prop, and how many are still free.
    virtual Chips getImageGold() const = 0;
    virtual int getFreeImage() const = 0;
    // Whether the player stands, at a table that keeps spectators from pulling faces and throwing props.
    virtual bool IsZhan() const { return false; }
};

// What a table's menu asks of the table that opened it. A table leaves alone what it does not offer.
class TableExits {
public:
    virtual ~TableExits() = default;

    virtual void SendExit() {}
    virtual void SendChangeTable() {}
    virtual void SendZhanQi() {}
    // Leaving, changing table and standing up ask first while this holds.
    virtual bool isInRunningHand() const { return false; }
    // The hand ranks of the table's game.
    virtual void showHandRanks() const {}
};

struct TableMenuData {
    WeakFace<TableExits> table;
};

namespace routes {
inline constexpr Route<TableMenuData> MenuLayer{"zjh.src.ui.MenuLayer"};
inline constexpr Route<> PaiXingLayer{"zjh.src.ui.PaiXingLayer"};
inline constexpr Route<> TSPaiXingLayer{"zjh.src.ui.TSPaiXingLayer"};
inline constexpr Route<> CardTypeLayer{"app.publicSrc.views.CardTypeLayer"};
} // namespace routes

} // namespace quorvel
