// The profile of a seat at a three-card or hold'em table: the record, the hands played, the win rate and the best
// hand as a fan of cards; the recent faces for the own seat, and for another player nine props to throw at them,
// with their price. Friend requests go through the table.
#pragma once

#include "features/friend/FriendService.h"
#include "features/profile/ProfileDialog.h"

namespace quorvel {

class TableTalk;

class UserInfoGame final : public ProfileDialog {
public:
    // The faces shown when the player has sent none yet.
    static inline const std::vector<int> firstFaces{1, 2, 5, 8, 11, 9, 15};
    // A face id above this is a VIP face: its own number is the rest.
    static constexpr int vipFaceBase = 100;
    static constexpr int propCount = 9;

    explicit UserInfoGame(Services& services);

    void onShow(const TableProfileData& data);

    // The recent faces, newest first, seeding the saved list when it is empty.
    static std::vector<int> recentFaces(GameDataUtil& gameData);
    // The rotation of each card of a fan of 3 or 5, in degrees; none for any other count.
    static std::vector<double> fanOf(size_t cards);

protected:
    void updateView(const Profile& profile) override;
    Chips chipsOf(const Profile& profile) const override { return m_data.money.value_or(profile.gold); }

private:
    TableTalk* table() const;
    void showBestHand(const std::vector<Card>& cards) const;
    void showHeader(const QString& markup);
    void showFaces();
    void showProps();
    void fitStrip(int cells) const;
    void sendImage(int face);
    void sendImageFace(int prop);
    void addFriend();
    void deleteFriend();
    void showFriendButtons(bool add, bool remove) const;

    TableProfileData m_data;
    Node m_header;
    FriendService m_friends{m_services, *this};
};

} // namespace quorvel
