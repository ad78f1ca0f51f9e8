// What every table scene is built on: the messages that the games share, chat, friend requests and the back key.
#pragma once

#include "net/SocketBase.h"
#include "services/Waiting.h"

#include "routes/Table.h"
#include "table/ChatMessages.h"
#include "table/PlayerInfo.h"
#include "ui/UiServices.h"

namespace Hundreds_pb {
class UserJoinTableSuccessPB;
}
namespace PrivateConfig_pb {
class ServerAddFriendReqPB;
}

namespace quorvel {

class ChatPanel;
struct FriendMessage;
struct Services;

enum class TableKind { ThreeCard, Hundreds, Holdem };

// A chat message as the hooks get it. Head picture, nick and red packet come only at the Hundreds table.
struct ChatLine {
    ChatType type = ChatType::Text;
    Uid uid = 0;
    // Of a face.
    int number = 0;
    // A phrase or a red packet's notice is already in the reader's language.
    QString text;
    Uid atUid = 0;
    QString fid;
    QString nickName;
    Chips hongbao = 0;
};

// A game's constructor builds its view and its adapter. Whatever either registers belongs to the scene and ends with
// it, so a table that has been replaced hears nothing more and never disturbs its successor.
class GameSceneBase : public Scene, public TableExits, public TableTalk, private TableAdapter {
public:
    Services& services() const { return m_services; }
    TableKind sceneMark() const { return m_kind; }

    // --- For the chat panel and the profile

    void onSocketChat(ChatType type, int number, const QString& text, Uid atUid) override;
    void sendAddFriend(Uid uid) override;
    Chips getImageGold() const override { return m_magicFee; }
    int getFreeImage() const override { return m_freemagic; }
    // A table that names no price keeps the usual one.
    void setImageGold(std::optional<Chips> price) { m_magicFee = price.value_or(m_magicFee); }
    void setFreeImage(int count) { m_freemagic = count; }
    // The seated players whom the own player may address.
    virtual std::vector<PlayerInfo> getRoomPlayer() const { return {}; }

    // --- For the menu and the back key

    void showHandRanks() const override;
    // The back key closes it before it leaves the table; null before it is first built.
    virtual ChatPanel* chatPanel() const { return nullptr; }
    virtual bool hasWildCards() const { return false; }

    // --- For the game's own buttons and adapter

    void ShowMenuOnClick();
    // The chat panel, built when it is first opened or a line comes for its record rather than with the table:
    // most tables are played through without either.
    template <std::derived_from<ChatPanel> Panel>
    Panel& chat(Weak<Panel>& panel)
    {
        if (!panel)
            panel = add<Panel>(*this);
        return *panel;
    }
    void openShop(const QString& tab = {}) const;
    void openProfile(Uid uid, std::optional<Chips> money = {});
    // The own title asks about renewal; another player's leads to the shop.
    void onVipTitleTapped(Uid uid);
    // The offer for a player whose chips have run out.
    void openQuickShop();
    void openRebate();
    // The answer comes to `showRebateRedDot`.
    void sendGetRebateRedDot();
    // 1 to 3 for the share card that is open, or 0.
    int isShareImage() const;
    // Calls the player back to the table from that share card.
    void ShareSelfTips(int shareCard) const;
    // Points are the layout's.
    void playHongDong(Point from, Point to, int prop) const;
    void sendLocation(const QString& location);
    void onSocketSelfExit();

    void onBackKey() override;

protected:
    GameSceneBase(Services& services, TableKind kind, const QString& layoutStem);

    void onEnter() override;
    void onExit() override;

    // --- Hooks. A table leaves alone those that it has no use for.

    // The three-card table's snapshot comes on entry, the Hundreds table's as a message.
    virtual void onLoginSucc(const PrivateConfig_pb::UserLoginTableSuccessPB&) {}
    virtual void onLoginSucc(const Hundreds_pb::UserJoinTableSuccessPB&) {}
    // These four only at the three-card table.
    virtual void playerEnter(const PlayerInfo&) {}
    virtual void SitDown(const PlayerInfo&) {}
    virtual void StandUp(Seat) {}
    virtual void userExit(Uid) {}

    virtual void Chat(const ChatLine&) {}
    virtual void ChatImage(const ChatLine&) {}
    virtual void ChatVipImage(const ChatLine&) {}
    virtual void Chatyuyin() {}
    // A thrown prop; `money` is the thrower's after paying.
    virtual void ChatImageface(Uid /*from*/, int /*prop*/, Uid /*to*/, Chips /*money*/) {}
    // A friend request that was delivered.
    virtual void addFriend(Uid from, Uid to, Chips cost) = 0;

    // A seated player's record, or null.
    virtual PlayerInfo* getUserInfoByUid(Uid) { return nullptr; }
    // Chips were bought: have the adapter ask for the new amounts.
    virtual void reqMoneyChange() = 0;
    virtual void showRebateRedDot(bool /*shown*/) {}

private:
    void listenToThreeCardTable();
    void listenToHundredsTable();
    void listenToHoldemTable();
    void startNativeReports();
    void updateLocation(const Json& report);

    // Chat and friends (GameSceneTalk.cpp).
    void listenToRoomChat();
    void listenToHundredsChat();
    void listenToFriendRequests();
    void showFace(const ChatLine& line);
    void onFriendRequest(const PrivateConfig_pb::ServerAddFriendReqPB& request);
    void createFriendView(const FriendMessage& request);

    Services& m_services;
    // What the table asks of the hall while it lasts.
    Waiting m_request{m_services, this};
    TableKind m_kind;
    Chips m_magicFee = 100;
    int m_freemagic = 0;
    bool m_takesBackKey = false;
};

} // namespace quorvel
