/*
 * Drives the reward popup in an otherwise empty scene and checks its layout, its animation, its
 * closing and its fallback picture. Tests hand a list of rewards and an optional callback to the
 * dialog service, let time pass, and then read the nodes under the frame. open() waits until the
 * growing frame has settled, so a test of the growth itself shows the dialog directly.
 */
#include "driver/Player.h"
#include "features/reward/CalSignRewardView.h"
#include "routes/Engagement.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

// The scene is opened in the constructor body, by which time the base has made the player and the
// services reference below is bound.
struct RewardPopup : Journey {
    RewardPopup() { player.openEmptyScene(); }

    // The 400 ms outlast the growth of the frame, which is at full size 350 ms after showing. The
    // popup is held weakly, so the handle does not keep a closed popup alive.
    Weak<CalSignRewardView> open(RewardPopupData data)
    {
        auto popup = services.dialogs.showDialog(routes::CalSignRewardView, data).as<CalSignRewardView>();
        player.wait(400ms);
        return popup;
    }

    static RewardShown chips(const QString& name) { return {.name = name, .imgPath = "table/money_bag"}; }

    // The places of the pictures and of their captions, in the frame, left to right.
    std::pair<std::vector<Point>, std::vector<Point>> places() const
    {
        std::vector<Point> pictures;
        std::vector<Point> captions;
        // Pictures and captions are siblings told apart by name. Their order among the children is
        // what pairs picture n with caption n, and the hidden template has another name and stays
        // out.
        for (const Node& child : player.find("Image_bg").children()) {
            if (child.name() == "txtCaption")
                captions.push_back(child.position());
            else if (child.name() == "imgItem")
                pictures.push_back(child.position());
        }
        return {pictures, captions};
    }

    Services& services = player.services();
};

// The parameter is the list of horizontal offsets expected from the template's place, and its
// length is also the number of rewards shown.
struct Layouts : RewardPopup, ::testing::WithParamInterface<std::vector<double>> {};

TEST_P(Layouts, StandBesideTheTemplatesPlaceWithTheirCaptionsBelow)
{
    const std::vector<double> offsets = GetParam();
    RewardPopupData data;
    for (size_t index = 0; index < offsets.size(); ++index)
        data.list.push_back(chips(QString("%1 Chips").arg((index + 1) * 1000)));
    open(data);
    // The template's own picture is hidden, yet its position is the origin from which the rewards
    // are laid out.
    const Node tool = player.services().stage.runningScene().node().find("Image_bg/Image_tool");
    const auto [pictures, captions] = places();
    // The counts are fatal checks because the loop below indexes both vectors.
    ASSERT_EQ(pictures.size(), offsets.size());
    ASSERT_EQ(captions.size(), offsets.size());
    for (size_t index = 0; index < offsets.size(); ++index) {
        EXPECT_DOUBLE_EQ(pictures[index].x(), tool.position().x() + offsets[index]);
        EXPECT_DOUBLE_EQ(pictures[index].y(), tool.position().y());
        EXPECT_DOUBLE_EQ(captions[index].x(), pictures[index].x());
        EXPECT_DOUBLE_EQ(captions[index].y(), pictures[index].y() - CalSignRewardView::captionDrop);
    }
    EXPECT_TRUE(player.reads("1000 Chips"));
    EXPECT_FALSE(player.sees("Image_tool") || player.sees("AtlasLabel_num") || player.sees("Image_x"));
    EXPECT_DOUBLE_EQ(player.find("Image_bg").scale(), 1);
    player.savePicture(QString("reward-%1").arg(offsets.size()));
}

// One reward stands on the template's place, two stand 100 to either side, and three stand 150
// apart with the middle one on it.
INSTANTIATE_TEST_SUITE_P(OneToThree, Layouts,
                         ::testing::Values(std::vector<double>{0}, std::vector<double>{-100, 100},
                                           std::vector<double>{-150, 0, 150}));

TEST_F(RewardPopup, GrowsItsFrameAndTurnsItsHaloAtSixtyDegreesASecond)
{
    services.dialogs.showDialog(routes::CalSignRewardView, {.list = {chips("5")}});
    const Node frame = player.find("Image_bg");
    // Read with no wait after showing, to catch the first size of the growth, a tenth.
    EXPECT_NEAR(frame.scale(), 0.1, 0.01);
    player.wait(150ms);
    EXPECT_GT(frame.scale(), 0.2);
    EXPECT_LT(frame.scale(), 1);
    player.wait(200ms);
    EXPECT_DOUBLE_EQ(frame.scale(), 1);
    const double before = player.find("Image_bg1").rotation();
    player.wait(2s);
    // Two seconds at 60 degrees make 120. Adding 360 before the remainder covers a turn that
    // wraps: from 300 to 60 gives 60 - 300 + 360 = 120.
    EXPECT_NEAR(std::fmod(player.find("Image_bg1").rotation() - before + 360, 360), 120, 1);
}

TEST_F(RewardPopup, ClosingRunsTheCallbackFirstWhichMayOpenTheNextPopup)
{
    QStringList log;
    const auto second = [&] { log.append("second closed"); };
    // Runs while the first popup is still on show, and the new one must survive the closing that
    // follows. It captures second by reference, so both lambdas have to live until the last popup
    // has closed.
    const auto first = [&] {
        log.append("first closed");
        EXPECT_TRUE(player.sees("JiangView"));
        services.dialogs.showDialog(routes::CalSignRewardView, {.list = {chips("Next")}, .refreshCb = second});
    };
    open({.list = {chips("First")}, .refreshCb = first});
    // The mask around the frame does nothing.
    player.tapAt({40, 40});
    EXPECT_TRUE(log.isEmpty());
    player.tap("Button_close");
    player.wait(400ms);
    EXPECT_THAT(log, ElementsAre("first closed"));
    EXPECT_TRUE(player.reads("Next"));
    EXPECT_FALSE(player.reads("First"));
    // The back key, as a scene passes it on, closes it like the button.
    EXPECT_TRUE(services.dialogs.passBackKey());
    player.wait(100ms);
    EXPECT_THAT(log, ElementsAre("first closed", "second closed"));
    EXPECT_FALSE(player.sees("JiangView"));
}

TEST_F(RewardPopup, AnEmptyListOrNoCallbackStillShowsAndCloses)
{
    int closed = 0;
    open({.refreshCb = [&] { ++closed; }});
    EXPECT_TRUE(player.sees("Image_bg1") && player.sees("Button_close"));
    EXPECT_TRUE(places().first.empty());
    player.tap("Button_close");
    EXPECT_EQ(closed, 1);
    // Shown without a callback: closing must still work, and the count must stay at the 1 left by
    // the first popup.
    open({.list = {chips("Alone")}});
    player.tap("Button_close");
    player.wait(100ms);
    EXPECT_FALSE(player.sees("JiangView"));
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopup, AServerPictureComesFromItsAddressAndAFailedOneKeepsTheTemplates)
{
    // The address is on this machine at a port where no picture is expected, so the download fails
    // within the second waited. The name is still shown.
    open({.list = {{.name = "Prize", .img = "prize.png", .dUrl = "http://127.0.0.1:1/prize.png"}}});
    player.wait(1s);
    EXPECT_TRUE(player.reads("Prize"));
    EXPECT_EQ(player.find<Picture>("Image_bg/imgItem").picture(), "icon/gift");
}

} // namespace
} // namespace quorvel
