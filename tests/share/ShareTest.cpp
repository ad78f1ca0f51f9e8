/*
 * Drives the share cards and the prompt that leads to them through a simulated player, and checks
 * pictures, labels, saved files and calls to the phone. The rule functions are tested directly;
 * everything else opens a dialog, waits on the test clock and then looks at the screen, the dialog
 * tree or the disk. A card goes through two stages, the bare picture until the capture and then a
 * shrunk preview with buttons, so how long a test waits decides which stage it sees. Captures are
 * named after the current second, which ties the file checks to the clock. The last test starts
 * from a server message at a table instead of opening the prompt itself.
 */
#include "routes/Share.h"
#include "driver/InLobby.h"
#include "features/share/GameShareLayer.h"
#include "features/share/ShareCard.h"
#include "features/share/ShareRules.h"
#include "table/CardSprite.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/ZjhCommands.h"

#include <QDir>
#include <QFile>

namespace quorvel {
namespace {

TEST(ShareRules, HandPicturesPlacesAndLines)
{
    // Wild-made hands show their plain twins, three aces any three of a kind, and a code out of range a high card.
    const std::vector<std::pair<int, int>> pictures{{0, 17}, {1, 18}, {2, 18}, {3, 19},  {4, 19},  {5, 20},  {6, 20},
                                                    {7, 21}, {8, 21}, {9, 22}, {10, 22}, {11, 22}, {12, 17}, {-1, 17}};
    // The folder is put in front unchanged: further down, the cards show these pictures under
    // Hall/Share/ and the prompt under Share/.
    for (const auto& [code, picture] : pictures)
        EXPECT_EQ(handPicture("Share/", code), QString("Share/Share_Game_info%1.png").arg(picture)) << code;

    // The cap starts above 500: 501 becomes "500+", while 500 is still written out.
    EXPECT_EQ(placeText(501, "th"), "500+th");
    EXPECT_EQ(placeText(500, "th"), "500th");
    // The suffix is appended as given, with no English ordinal rules, so 22 with "th" reads
    // "22th". An empty suffix leaves the bare number.
    EXPECT_EQ(placeText(22, "th"), "22th");
    EXPECT_EQ(placeText(4, ""), "4");

    // Both arguments matter: all four pairs of 1 and 2 lead to different text keys, so swapping
    // them picks the wrong line.
    EXPECT_EQ(rankLineKey(1, 1), "Share_String5");
    EXPECT_EQ(rankLineKey(1, 2), "Share_String2");
    EXPECT_EQ(rankLineKey(2, 1), "Share_String6");
    EXPECT_EQ(rankLineKey(2, 2), "Share_String1");
}

// The sharetype picks the card: 1 leads to the streak card, 2 to the hand card and 3 to the card
// with both. The prompt shows no hand for this one, although cardtype is filled in.
const ShareData aStreak{.sharetype = 1, .xrowwintime = 5, .xrowwin = 1'250'000, .cardtype = 4, .winmoney = 300'000};
const ShareData threeAces{.sharetype = 2,
                          .cardtype = 11,
                          .cardlist = {Card::of(0, 1), Card::of(1, 1), Card::of(3, 1)},
                          .winmoney = 2'400'000,
                          .beatnum = 4};
// Holds two cards on purpose, so that the place of the third has to be filled. Its xrowwin and
// winmoney differ, which shows which of the two a label was fed from.
const ShareData aWildStraightAfterAStreak{.sharetype = 3,
                                          .xrowwintime = 3,
                                          .xrowwin = 900'000,
                                          .cardtype = 3,
                                          .cardlist = {Card::of(2, 9), Card::of(2, 10)},
                                          .winmoney = 450'000};

struct Cards : InLobby {
    // Android is the default because saving behaves differently by platform; CardsOnIos passes the
    // other one.
    explicit Cards(Platform platform = Platform::Android) : InLobby({.platform = platform}) {}

    // Until the capture has been made and the preview has shrunk.
    template <class Data>
    Weak<ShareCard> open(Route<Data> card, const Data& data)
    {
        services.dialogs.showDialog(card, data);
        // Taken before the wait and held weakly, so the handle does not keep alive a card that
        // closes itself meanwhile.
        const auto shown = services.dialogs.getDialog(card).template as<ShareCard>();
        player.wait(ShareCard::captureDelay + ShareCard::previewTime + 100ms);
        return shown;
    }

    QString fileOfThisSecond() const
    {
        // Reads the clock at the moment of the call. The name matches a capture only while the
        // clock is still in the second in which it was made, so call startASecond() before opening
        // the card and this soon after.
        return player.device.deployment.writablePath(QString::number(clock.wallTime().toSecsSinceEpoch()) + ".png");
    }

    // Of the top dialog, whether the picture is in sight or has been captured.
    Node inCard(const QString& path) const { return services.dialogs.getTopDialog()->find(path); }
    QStringList cardsIn(const QString& path) const
    {
        // Collects the children's names in order, so comparisons check the position of every card
        // as well as its face.
        QStringList frames;
        for (const Node& card : inCard(path).children())
            frames.append(card.name());
        return frames;
    }
    // So that a capture and what follows it fall in one second.
    void startASecond() { clock.advance(Millis(1000 - clock.wallTime().time().msec())); }
};

TEST_F(Cards, EachCardIsCapturedIntoAFileOfTheSecondAndShownShrunkAboveItsButtons)
{
    // The openings are wrapped in functions because the routes take different data types. The
    // layout names do not follow the route names: ShareCardTypeLayer, for one, shows
    // ShareRoleInfoLayer. Rank 7 is chosen because the first three places use imgCardTop, and the
    // loop looks for imgCard.
    const std::vector<std::pair<QString, std::function<void()>>> cards{
        {"ShareWinLayer", [&] { services.dialogs.showDialog(routes::ShareWinLayer, aStreak); }},
        {"ShareRoleInfoLayer", [&] { services.dialogs.showDialog(routes::ShareCardTypeLayer, threeAces); }},
        {"ShareTypeLayer", [&] { services.dialogs.showDialog(routes::ShareWinAndCTLayer, aWildStraightAfterAStreak); }},
        {"ShareTopLayer", [&] { services.dialogs.showDialog(routes::ShareRankLayer, {.rank = 7, .money = 1500}); }},
    };
    for (const auto& [layout, opening] : cards) {
        SCOPED_TRACE(layout.toStdString());
        // At 340 ms into a second this moves the clock by 660 ms, and exactly on a second by a
        // full 1000 ms. It therefore always reaches a new second, and no round can find the file
        // of the one before.
        startASecond();
        opening();
        player.wait(50ms);
        // The picture stands alone: no button is on it.
        EXPECT_TRUE(player.sees(layout + "/imgCard"));
        for (const char* button : {"btnSave", "btnFacebook", "btnLine", "btnClose"})
            EXPECT_FALSE(player.sees(button)) << button;
        // Passes the capture and the shrinking, with 100 ms to spare. Together with the 50 ms
        // above, this has to stay under a second, or the file name below would be that of the next
        // one.
        player.wait(ShareCard::captureDelay + ShareCard::previewTime + 100ms);
        const QString file = fileOfThisSecond();
        ASSERT_TRUE(QFile::exists(file));
        const QImage captured(file);
        // The file holds the full 1280 by 720 picture, not the shrunk preview that is on screen by
        // now.
        EXPECT_EQ(captured.size(), QSize(1280, 720));
        EXPECT_FALSE(player.sees(layout + "/imgCard"));
        EXPECT_TRUE(player.sees(layout + "/imgPreview"));
        for (const char* button : {"btnSave", "btnFacebook", "btnLine", "btnClose"})
            EXPECT_TRUE(player.canTap(button)) << button;
        player.tap("btnClose");
        player.wait(100ms);
        EXPECT_FALSE(player.sees(layout));
        clock.advance(1s);
    }
}

TEST_F(Cards, TheHandsPicturesAndCardsFollowTheTable)
{
    services.dialogs.showDialog(routes::ShareCardTypeLayer, threeAces);
    player.wait(50ms);
    EXPECT_EQ(player.find<Picture>("imgType").picture(), "Hall/Share/Share_Game_info22.png");
    EXPECT_EQ(cardsIn("pnlCards"), QStringList({"big_0_1.png", "big_1_1.png", "big_3_1.png"}));
    // The card shortens winmoney, 2'400'000 to "2.4M", whereas the prompt writes the same sum as
    // "2,400,000".
    EXPECT_TRUE(player.reads("2.4M"));
    services.dialogs.CleanupAllDialog();

    // open() returns after the capture, when the large picture is out of sight, so the checks from
    // here on read nodes from the dialog tree through inCard().
    open(routes::ShareCardTypeLayer, ShareData{.sharetype = 2, .cardtype = 5});
    EXPECT_EQ(Picture(inCard("imgType").state()).picture(), "Hall/Share/Share_Game_info20.png");
    services.dialogs.CleanupAllDialog();

    // Two cards given: the missing third lies face down.
    open(routes::ShareWinAndCTLayer, aWildStraightAfterAStreak);
    EXPECT_EQ(cardsIn("pnlCards"), QStringList({"big_2_9.png", "big_2_10.png", "back.png"}));
    // The streak's length is the large figure, its own figure the smaller one, and the hand is named by its cards.
    EXPECT_EQ(Label(inCard("txtStreak").state()).text(), "3");
    EXPECT_EQ(Label(inCard("BitmapFontLabel_top").state()).text(), "900000");
    EXPECT_EQ(Label(inCard("txtHand").state()).text(), player.text("card_type_Joker_straight"));
    services.dialogs.CleanupAllDialog();
    // 40 names no known hand, and the label stays empty instead of showing a wrong name or a raw
    // text key.
    open(routes::ShareWinAndCTLayer, ShareData{.sharetype = 3, .cardtype = 40});
    EXPECT_EQ(Label(inCard("txtHand").state()).text(), "");
    services.dialogs.CleanupAllDialog();

    // A best hand with a byte that is no card, and only two bytes: a back for each that is missing.
    open(routes::ShareUserInfo, Profile{.maxcards = {Card(0x0E), Card::of(1, 5)}});
    // The back stands where the bad byte was, in first place; the valid card is not moved up.
    EXPECT_EQ(cardsIn("pnlCards"), QStringList({"back.png", "big_1_5.png", "back.png"}));
}

TEST_F(Cards, SavingOnAndroidLeavesTheCardOpenAndTheSharesHandOverTheFile)
{
    startASecond();
    const auto card = open(routes::ShareWinLayer, aStreak);
    const QString file = card->imagePath();
    EXPECT_EQ(file, fileOfThisSecond());

    player.tap("btnSave");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("Share_String4")));
    EXPECT_TRUE(player.sees("ShareWinLayer"));
    player.tap("btnFacebook");
    player.tap("btnLine");
    // Finds the first call by method name. Without such a call it gives an empty string, so a
    // button that did nothing fails the comparison with the file name instead of dereferencing the
    // end iterator.
    const auto argumentOf = [&](const QString& method) {
        const auto call = std::ranges::find(player.device.phone.calls, method, &NativeCall::method);
        return call == player.device.phone.calls.end() ? QString() : call->arguments.at(0).text();
    };
    EXPECT_EQ(argumentOf("onSavephoto"), file);
    EXPECT_EQ(argumentOf("onFaceBookSDKShare"), file);
    EXPECT_EQ(argumentOf("shareLinePhoto"), file);
    // Neither saving nor the two shares close the card on Android; all three buttons were used on
    // the same open card.
    EXPECT_TRUE(player.sees("ShareWinLayer"));
}

TEST_F(Cards, OnlyTheRankCardTakesItsFileAwayWhenClosed)
{
    startASecond();
    open(routes::ShareUserInfo, Profile{.playcnt = 120, .maxcards = {Card::of(3, 1), Card::of(3, 13)}});
    // Worked out before closing, while the clock is still in the capture's second.
    const QString kept = fileOfThisSecond();
    EXPECT_EQ(cardsIn("pnlCards"), QStringList({"big_3_1.png", "big_3_13.png", "back.png"}));
    player.tap("btnClose");
    player.wait(100ms);
    EXPECT_TRUE(QFile::exists(kept));

    // A new second gives the rank card a file name of its own, apart from the one kept above.
    startASecond();
    open(routes::ShareRankLayer, ShareRankData{.rank = 3});
    const QString gone = fileOfThisSecond();
    // Has to hold first: if the file had never been written, its absence after closing would prove
    // nothing.
    ASSERT_TRUE(QFile::exists(gone));
    player.tap("btnClose");
    player.wait(100ms);
    EXPECT_FALSE(QFile::exists(gone));
}

TEST_F(Cards, ACaptureThatCannotBeWrittenClosesTheCardBeforeAnyButton)
{
    startASecond();
    // A directory under the very name the capture will use makes writing the file fail. This
    // relies on the capture falling in the second just started.
    ASSERT_TRUE(QDir().mkpath(fileOfThisSecond()));
    services.dialogs.showDialog(routes::ShareWinLayer, aStreak);
    // Stops shortly after the capture and does not wait out previewTime, so the card must already
    // be gone at the point where the preview would begin. open() would wait too long for this.
    player.wait(ShareCard::captureDelay + 50ms);
    EXPECT_FALSE(player.sees("ShareWinLayer"));
    EXPECT_FALSE(services.dialogs.isDialogExist(routes::ShareWinLayer));
}

TEST_F(Cards, TheRankCardShowsAMedalForTheFirstThreeAndThePlaceAfter)
{
    // Rank 501 runs through the cap of placeText, giving "500+th" with the English suffix, and
    // Ftype 2 with FriendType 1 gives the line of rankLineKey(2, 1).
    services.dialogs.showDialog(routes::ShareRankLayer,
                                {.name = "Niran", .rank = 501, .money = 1'234'560, .Ftype = 2, .FriendType = 1});
    player.wait(50ms);
    EXPECT_TRUE(player.sees("imgCard/txtRank"));
    EXPECT_FALSE(player.sees("imgCardTop"));
    EXPECT_EQ(player.textOf("imgCard/txtRank"), "500+th");
    EXPECT_TRUE(player.reads(player.text("Share_String6")));
    EXPECT_TRUE(player.reads("Niran"));
    player.savePicture("share-rank-501-en");
    player.wait(1s);
    services.dialogs.CleanupAllDialog();

    // Third place is the last with a medal, and uses imgCardTop instead of imgCard. Ftype and
    // FriendType keep their defaults, which lead to the same line as rankLineKey(1, 2).
    services.dialogs.showDialog(routes::ShareRankLayer, {.name = "Niran", .rank = 3, .money = 5'000'000});
    player.wait(50ms);
    EXPECT_FALSE(player.sees("imgCard"));
    EXPECT_EQ(player.find<Picture>("imgCardTop/imgMedal").picture(), "Hall/Share/Share_Game_info33.png");
    EXPECT_TRUE(player.reads(player.text("Share_String2")));
}

struct CardsOnIos : Cards {
    CardsOnIos() : Cards(Platform::Ios) {}
};

TEST_F(CardsOnIos, SavingClosesTheCardWhateverTheAnswer)
{
    // No startASecond() is needed, since no file name is compared.
    open(routes::ShareWinLayer, aStreak);
    player.tap("btnSave");
    player.wait(100ms);
    EXPECT_TRUE(player.reads(player.text("Share_String4")));
    EXPECT_FALSE(player.sees("ShareWinLayer"));
}

TEST_F(Cards, ThePromptCelebratesAStreakAndOpensItsCard)
{
    services.dialogs.showSubDialog(*services.stage.runningScene(), routes::GameShareLayer, aStreak);
    player.wait(100ms);
    EXPECT_TRUE(player.sees("pnlStreak"));
    EXPECT_FALSE(player.sees("pnlType"));
    // The panel and the sound come at once, but the count appears only after labelsDelay. Checking
    // both sides of the delay pins that order.
    EXPECT_FALSE(player.sees("txtCount"));
    EXPECT_TRUE(player.device.speaker.effects.contains("bairen/sound_liansheng"));
    player.wait(GameShareLayer::labelsDelay);
    EXPECT_EQ(player.textOf("txtCount"), "5");
    // The streak's winnings are printed as plain digits, without the grouping that the hand prompt
    // uses for its sum.
    EXPECT_EQ(player.textOf("pnlStreak/BitmapFontLabel_top"), "1250000");
    player.tap("btnSend");
    player.wait(100ms);
    EXPECT_FALSE(services.dialogs.isDialogExist(routes::GameShareLayer));
    EXPECT_TRUE(player.sees("ShareWinLayer"));
}

TEST_F(Cards, ThePromptOfASpecialHandDrawsItsCardsAndOpensTheCardOfItsKind)
{
    // The same scene is the parent of both prompts below, so the second meets the first still
    // open.
    const Node scene = *services.stage.runningScene();
    services.dialogs.showSubDialog(scene, routes::GameShareLayer, threeAces);
    player.wait(50ms);
    EXPECT_TRUE(player.sees("pnlType"));
    EXPECT_FALSE(player.sees("pnlStrip"));
    EXPECT_EQ(player.find<Picture>("pnlType/imgType").picture(), "Share/Share_Game_info22.png");
    // The hand's picture is there from the start, while the cards are added after cardsDelay; an
    // empty panel is right at this point.
    EXPECT_TRUE(cardsIn("pnlType/pnlCards").isEmpty());
    player.wait(GameShareLayer::cardsDelay);
    EXPECT_EQ(cardsIn("pnlType/pnlCards"), QStringList({"big_0_1.png", "big_1_1.png", "big_3_1.png"}));
    EXPECT_TRUE(player.reads("2,400,000"));
    player.savePicture("share-prompt-hand-en");

    // A second tip takes the place of the first.
    services.dialogs.showSubDialog(scene, routes::GameShareLayer, aWildStraightAfterAStreak);
    player.wait(GameShareLayer::cardsDelay + 100ms);
    EXPECT_TRUE(player.sees("pnlStrip"));
    // The strip shows xrowwin, 900'000, and not the hand's winmoney of 450'000.
    EXPECT_EQ(player.textOf("pnlStrip/txtStrip"), "900000");
    EXPECT_EQ(player.find<Picture>("pnlType/imgType").picture(), "Share/Share_Game_info19.png");
    // The hand prompt goes on through btnConfirm, where the streak prompt has btnSend. Sharetype 3
    // leads to ShareTypeLayer, the card with both streak and hand.
    player.tap("btnConfirm");
    player.wait(100ms);
    EXPECT_TRUE(player.sees("ShareTypeLayer"));
    EXPECT_FALSE(services.dialogs.isDialogExist(routes::GameShareLayer));
}

TEST_F(Cards, ATipOfAnUnknownKindOpensNothing)
{
    services.dialogs.showSubDialog(*services.stage.runningScene(), routes::GameShareLayer, ShareData{.sharetype = 4});
    player.wait(100ms);
    EXPECT_FALSE(player.sees("GameShareLayer"));
    EXPECT_FALSE(services.dialogs.isDialogExist(routes::GameShareLayer));
}

// What a player posts, in both languages.
struct Pictures : Cards, ::testing::WithParamInterface<QString> {
    // The suite's parameter is the district, which settles the language of the pictures.
    QString district() const override { return GetParam(); }
};

TEST_P(Pictures, OfEveryCard)
{
    const QString language = GetParam() == "Thailand" ? "th" : "en";
    // Saves the picture after 50 ms, while a card just opened is still bare, then clears all
    // dialogs so that the next one is not drawn over it. The names carry the language, as in
    // share-rank-th, so the two runs do not overwrite each other.
    const auto keep = [&](const QString& name) {
        player.wait(50ms);
        player.savePicture("share-" + name + "-" + language);
        player.wait(1s);
        services.dialogs.CleanupAllDialog();
        player.wait(100ms);
    };
    services.dialogs.showDialog(routes::ShareWinLayer, aStreak);
    keep("streak");
    services.dialogs.showDialog(routes::ShareCardTypeLayer, threeAces);
    keep("hand");
    services.dialogs.showDialog(routes::ShareWinAndCTLayer, aWildStraightAfterAStreak);
    keep("streak-and-hand");
    services.dialogs.showDialog(routes::ShareRankLayer, {.name = "Niran", .rank = 12, .money = 36'820'000});
    keep("rank");
    // First place is pictured as well as twelfth because the medal places have a layout of their
    // own.
    services.dialogs.showDialog(routes::ShareRankLayer, {.name = "Niran", .rank = 1, .money = 98'200'000});
    keep("rank-first");
    services.dialogs.showDialog(routes::ShareUserInfo,
                                Profile{.playcnt = 1280,
                                        .weekwin = 2'450'000,
                                        .roundwinmax = 880'000,
                                        .maxchips = 12'500'000,
                                        .maxcards = {Card::of(3, 1), Card::of(3, 13), Card::of(3, 12)}});
    keep("records");
    services.dialogs.showSubDialog(*services.stage.runningScene(), routes::GameShareLayer, aStreak);
    // Waits until the labels are there; a picture taken earlier would lack the count.
    player.wait(GameShareLayer::labelsDelay + 100ms);
    keep("prompt-streak");
    services.dialogs.showSubDialog(*services.stage.runningScene(), routes::GameShareLayer, aWildStraightAfterAStreak);
    player.wait(GameShareLayer::cardsDelay + 400ms);
    keep("prompt-hand");
    // The preview, with its buttons.
    open(routes::ShareWinLayer, aStreak);
    keep("preview");
}

INSTANTIATE_TEST_SUITE_P(Share, Pictures, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// The three-card table raises the prompt when the server's tip comes, and leaves it alone while a card is open.
TEST_F(Cards, AtATableTheTipRaisesThePromptUnlessACardIsOpen)
{
    ASSERT_TRUE(player.enterTable(GameID::ZJH, 1, 1));
    player.wait(500ms);
    PrivateConfig_pb::ShareTipPB tip;
    tip.set_sharetype(2);
    tip.set_cardtype(11);
    // In hexadecimal these are 0x01, 0x11 and 0x31, whose digits are the number pairs of the cards
    // in threeAces.
    for (const int byte : {1, 17, 49})
        tip.add_cardlist(byte);
    tip.set_winmoney(2'400'000);
    server.hall.send(Packet(zjh::CMD::ZJH_SUB_SHARE_TIP_CARDS, tip));
    player.wait(300ms);
    ASSERT_TRUE(player.sees("GameShareLayer/pnlType"));
    EXPECT_EQ(player.find<Picture>("pnlType/imgType").picture(), "Share/Share_Game_info22.png");

    player.tap("btnConfirm");
    // Lets the card finish its capture and preview, so the second tip meets a card that is fully
    // open.
    player.wait(ShareCard::captureDelay + ShareCard::previewTime + 100ms);
    ASSERT_TRUE(player.sees("ShareRoleInfoLayer"));
    // The very tip that raised the prompt before is sent again, so the open card is what makes the
    // difference. The first prompt is no longer in the way, as confirming it closed it.
    server.hall.send(Packet(zjh::CMD::ZJH_SUB_SHARE_TIP_CARDS, tip));
    player.wait(300ms);
    EXPECT_FALSE(services.dialogs.isDialogExist(routes::GameShareLayer));
}

} // namespace
} // namespace quorvel
