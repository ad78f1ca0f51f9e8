#include "lobby/Rules.h"

#include <gtest/gtest.h>

namespace quorvel::lobby {
namespace {

TEST(LobbyRules, TheFriendsPointWaitsForBothLists)
{
    const Json threeRequests(QJsonObject{{"status", 0}, {"req", QJsonArray{1, 2, 3}}, {"total", 3}});
    FriendNews chatsFirst;
    chatsFirst.chatList(std::vector<Uid>{});
    chatsFirst.requestList(threeRequests);
    EXPECT_TRUE(chatsFirst.shown);

    FriendNews requestsFirst;
    requestsFirst.requestList(threeRequests);
    requestsFirst.chatList(std::vector<Uid>{});
    EXPECT_TRUE(requestsFirst.shown);

    requestsFirst.requestList(Json(QJsonObject{{"status", 1}}));
    EXPECT_EQ(requestsFirst.requests.size(), 3u);
    const auto [talks, requests] = requestsFirst.take();
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requestsFirst.shown);
    requestsFirst.chatList(std::nullopt);
    EXPECT_FALSE(requestsFirst.shown);
}

TEST(LobbyRules, PlacesAndMedals)
{
    const std::vector<std::tuple<QString, std::optional<int>, QString>> cases{
        {"1", 1, "A"}, {"3", 3, "C"}, {"4", std::nullopt, "4"}, {"500+", std::nullopt, "500+"}, {"", std::nullopt, ""}};
    for (const auto& [rank, medal, text] : cases) {
        EXPECT_EQ(medalOf(rank), medal) << rank.toStdString();
        EXPECT_EQ(placeText(rank), text) << rank.toStdString();
    }
}

TEST(LobbyRules, TheDayStartsWithTheOfferOnlyOnceForAnOldHand)
{
    EXPECT_EQ(dayStart(1, false), DayStart::Offer);
    EXPECT_EQ(dayStart(1, true), DayStart::Calendar);
    EXPECT_EQ(dayStart(0, false), DayStart::Calendar);
}

TEST(LobbyRules, GiftsAndVariants)
{
    const Json gift(QJsonArray{QJsonObject{{"prop_id", 2}, {"prop_num", 1500}}, QJsonObject{{"prop_id", 1}},
                               QJsonObject{{"prop_id", 2}, {"prop_num", 3000}}});
    EXPECT_EQ(giftPoints(gift), 3000);
    EXPECT_EQ(giftPoints(Json(QJsonArray{QJsonObject{{"prop_id", 1}}})), std::nullopt);

    int exchanges = 0;
    for (int draw = 0; draw <= 100; ++draw)
        exchanges += variantOfDraw(draw) == 2;
    EXPECT_EQ(exchanges, 51);
    EXPECT_TRUE(isSwitchOn(Json(QJsonValue("1"))) && isSwitchOn(Json(QJsonValue(true))));
    EXPECT_FALSE(isSwitchOn(Json(QJsonValue(0))));
}

} // namespace
} // namespace quorvel::lobby
