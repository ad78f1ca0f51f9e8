// The friends dialog of the lobby: the friend list with each friend's state and table, and the players tab with the
// recent co-players and the recommended players by pages. From a card the player opens a profile, chats with a friend,
// asks a player to be a friend or follows a friend into the table where they play.
#pragma once

#include "features/friend/FriendService.h"
#include "ui/Dialog.h"
#include "ui/ListFiller.h"

namespace quorvel {

class FriendView final : public Dialog {
public:
    enum Tab { friends = 1, players = 3 };
    enum SubTab { recent = 1, recommended = 2 };
    static constexpr int cardsInARow = 3;
    static constexpr int nickLength = 8;
    static constexpr int idLength = 8;

    FriendView(Services& services, const Node& parent);

    void onShow(const FriendData& data);
    bool isKeptWhenClosed() const override { return false; }
    // Has the lobby ask for the unread chats again.
    void clear() override;

    void onSocketTips(const TalkLine& line);
    void onUpdataFriend(Uid deleted);

    // The status line of a player seated at a table; empty for a game that has none.
    QString tableText(const FriendRecord& record) const;
    // The page after `page` of a list of `total` players, back to 0 after the last.
    static int nextPage(int page, int total);
    // A text that can be a user id: digits only, of the length of an id (one shorter too in a debug build).
    static bool isUserId(const QString& text, bool debug);

    Tab curIndex() const { return m_curIndex; }
    SubTab subTab() const { return m_JinQiType; }
    int page() const { return m_mosCount; }

private:
    using Row = std::vector<FriendRecord>;

    void changeTab(Tab tab);
    void changeSubTab(SubTab tab);
    void search();
    void refresh();
    void requestOpenList(bool overlay);
    void onFriendList(const FriendList& list);
    void onRecentList(const FriendList& list);
    void onStrangerPage(const FriendList& list);
    void onFound(const std::optional<FriendRecord>& record);
    void showPlayers(std::vector<FriendRecord> players, const char* header);
    void emptyPlayers(const QString& message);
    void fill(ListFiller<Row>& list, const std::vector<FriendRecord>& records);
    void fillCard(const Node& card, const FriendRecord& record, bool isFriendCard);
    void addFriend(const FriendRecord& record, const Node& button);
    void onAddStatus(AddFriendStatus status);
    void markTalk(Uid uid, bool unread);
    void showMessage(const QString& key) const;
    void hideMessage() const;
    void showFriendDot() const;
    void runTicker();

    Services& m_services;
    Node m_parent;
    Tab m_curIndex = friends;
    SubTab m_JinQiType = recent;
    int m_mosCount = 0;
    int m_totalStrangerPlayers = 0;
    Uid m_Curuid = 0;
    std::vector<Uid> m_friend_talk_list;
    // The player asked last, and the fill of the players' list that showed their card; the card is found again by
    // uid when the answer comes, unless the list has been filled anew since.
    Uid m_curAddFriend = 0;
    int m_curAddFriendFill = -1;
    int m_playerFills = 0;
    bool m_tabChosen = false;
    ListFiller<Row> m_friendRows;
    ListFiller<Row> m_playerRows;
    FriendService m_friends{m_services, *this};
};

} // namespace quorvel
