/*
 * Checks the pieces of a card table on a bare stage, without a server: cards, chips, seats with
 * their turn ring, bubble and effects, thrown props, and the art behind them. The fixture supplies
 * a manual clock, a recording device and one scene node that the pieces are added to. Waiting
 * through the hands moves that clock on, after which the tests read the nodes' names, places and
 * colours, or the sounds that the device recorded.
 */
#include "table/CardSprite.h"
#include "table/Faces.h"
#include "table/JettonSprite.h"
#include "table/PropFlight.h"
#include "table/SeatWidget.h"

#include "core/CoreServices.h"
#include "hands/Hands.h"
#include "support/TestDevice.h"
#include "support/Testing.h"
#include "ui/HeadUtils.h"
#include "ui/theme/Artwork.h"

namespace quorvel {
namespace {

// A seat with fixed pictures and measures whose updateJiFen does nothing, so chip counts play no
// part in these tests.
struct BareSeat : SeatWidget {
    BareSeat(Stage& stage, CoreServices& core, HeadUtils& heads)
        : SeatWidget(stage, core, heads,
                     {"game/zjh_img_7.png",
                      "game/zjh_img_6.png",
                      "game/zjh_img_8.png",
                      150,
                      78,
                      0.77,
                      0.9,
                      1,
                      {75, 150},
                      {75, 0}})
    {
        initTalk(TalkBubble::Growth::Rightwards);
        setPosition(300, 300);
    }

    void updateJiFen(Chips) override {}
};

struct TablePieces : testing::Test {
    TablePieces()
    {
        defineArtwork(stage.gallery(), clock);
        core.config.language = Language::English;
        stage.setTranslator(table, [this](const QString& key) { return core.texts(key); });
    }

    Weak<BareSeat> addSeat() { return table.add<BareSeat>(stage, core, heads); }

    // The order matters, as members are built from the top and use those above them: the device
    // takes the clock, the core the device, the stage the device's resources, and the table the
    // stage.
    ManualClock clock;
    TestDevice device{clock};
    CoreServices core{device};
    Stage stage{clock, device.resources, {1280, 720}};
    HeadUtils heads{core, stage};
    Hands hands{stage, clock};
    Node table = stage.show<Scene>(stage).node();
};

TEST_F(TablePieces, ACardShowsItsWildFaceOnlyWhenMadeUnderAWildCard)
{
    // Card numbers follow the picture names as 16 × first figure + second: 39 = 2 × 16 + 7 is
    // big_2_7. The wild 23 is 16 + 7, so 55 = 3 × 16 + 7 shares its 7 and shows the wild face,
    // while 8 does not.
    const Card wild(23);
    EXPECT_EQ(table.add<CardSprite>(Card(55), wild).name(), "Joker_7.png");
    EXPECT_EQ(table.add<CardSprite>(Card(8), wild).name(), "big_0_8.png");
    EXPECT_EQ(table.add<CardSprite>(Card(62), Card()).name(), "back.png");

    const CardSprite card = table.add<CardSprite>(Card(), wild).ShowGery(true);
    // 39 shares the wild card's 7 too, yet a flip brings up its plain face.
    card.run(card.flipTo(Card(39), 200ms));
    // Halfway through the flip the new face and number are already in place, and the grey has
    // outlasted the change.
    hands.wait(100ms);
    EXPECT_EQ(card.name(), "big_2_7.png");
    EXPECT_EQ(card.getNCardValue(), Card(39));
    EXPECT_TRUE(card.isGrey());
    // A card made small does not take the grey.
    EXPECT_FALSE(card.initSmall(Card(1)).ShowGery(true).isGrey());
    EXPECT_EQ(card.name(), "small_0_1.png");
}

TEST_F(TablePieces, AChipCutsItsAmountAndStaysEmptyWithoutAType)
{
    // 1999 is cut to 1K, where rounding would give 2K.
    EXPECT_EQ(table.add<JettonSprite>(stage, core.formats, 2, 1999)->label(), "1K");
    const auto empty = table.add<JettonSprite>(stage, core.formats, std::nullopt, 500, 7, 3);
    // Without a type nothing is drawn, but the chip still carries its amount, uid and seat.
    EXPECT_TRUE(empty->children().empty());
    EXPECT_EQ(std::tuple(empty->uid, empty->getSeatId(), empty->num), std::tuple(7, 3, 500));
}

TEST_F(TablePieces, TheTurnRingWarnsAtThreeQuartersAndTakesItsSoundAlong)
{
    struct Case {
        Millis given, length;
        double fill;
        std::optional<Millis> warning;
    };
    const auto seat = addSeat();
    // The fill is the time's share of 15 s, cut to a whole percent and held at 100: 10 s gives 66,
    // 4 s gives 26 and 30 s gives 100. A negative time runs as the full 15 s. The warning comes at
    // three quarters, so 7.5 s into 10 s; the 4 s turn gets none and is red from its start.
    for (const Case& c : {Case{-3s, 15s, 100, 11250ms},
                          {10s, 10s, 66, 7500ms},
                          {5s, 5s, 33, 3750ms},
                          {4s, 4s, 26, {}},
                          {30s, 30s, 100, 22500ms}}) {
        const Millis start = clock.now();
        std::optional<Millis> warned;
        seat->addVaritorCB([&] {
            warned = clock.now() - start;
            seat->warnOfTime();
        });
        // Cleared for each case, or a sound stopped in an earlier one would be found again in the
        // 4 s case, which must have none.
        device.speaker.stopped.clear();
        seat->updateTime(c.given);
        EXPECT_EQ(seat->Progress()->percent(), c.fill);
        EXPECT_EQ(seat->Progress()->color(), c.warning ? Qt::green : Qt::red);
        // Yellow by half the time and red by three quarters, whatever beat the tint is drawn on.
        hands.wait(c.length / 2);
        EXPECT_EQ(seat->Progress()->color(), c.warning ? Qt::yellow : Qt::red);
        hands.wait(c.length / 4);
        EXPECT_EQ(seat->Progress()->color(), Qt::red);
        // The four waits add up to exactly the length, so the ring is looked at one millisecond
        // before its end and again at it.
        hands.wait(c.length / 4 - 1ms);
        ASSERT_TRUE(seat->Progress());
        EXPECT_EQ(seat->Progress()->color(), Qt::red);
        hands.wait(1ms);
        EXPECT_FALSE(seat->Progress());
        EXPECT_EQ(warned, c.warning);
        // The recorder looks a stopped sound up among those started, so this name appears only if
        // warnOfTime had played it.
        EXPECT_EQ(device.speaker.stopped.contains("sound_time"), c.warning.has_value());
    }
}

// In the head's coordinates, from its lower left corner: a circle of the ring's radius about (77, 77), two points
// up and right of the ring's own centre (75, 75), at the angle of the fill, counter-clockwise from the right.
TEST_F(TablePieces, TheRingsDotRidesTheEndOfItsFill)
{
    const auto seat = addSeat();
    const Node head = seat->find("head");
    // The dot is a child of the ring, so both positions are added to get its place in the head.
    const auto dotPlace = [&] {
        const Node ring = head.find("TurnRing");
        return ring.position() + ring.find("gn_zjh_djs_guangdian").position();
    };
    const auto expected = [](double percent) {
        // A percent is 3.6 degrees, and the 90 starts the fill at the top. At 66 % the angle is
        // 327.6 degrees, which gives 77 + 78 × 0.844 = 142.86 across and 77 − 78 × 0.536 = 35.2
        // up.
        const double angle = qDegreesToRadians(percent * 3.6 + 90);
        return Point(78 + 78 * std::cos(angle) - 1, 78 + 78 * std::sin(angle) - 1);
    };
    for (const auto& [given, waited] : std::vector<std::pair<Millis, Millis>>{{15s, 0ms}, {10s, 0ms}, {8s, 6s}}) {
        seat->updateTime(given);
        hands.wait(waited);
        // The percent is read from the ring at that moment, so the 8 s turn can be checked 6 s in
        // without assuming how its fill runs down.
        const double percent = seat->Progress()->percent();
        EXPECT_LT(QLineF(dotPlace(), expected(percent)).length(), 0.01)
            << given.count() << " ms after " << waited.count() << " ms at " << percent << " %";
    }
    // The same 66 % against a point written out in numbers, which does not lean on the formula
    // above.
    seat->updateTime(10s);
    EXPECT_LT(QLineF(dotPlace(), Point(142.86, 35.21)).length(), 0.01);
}

TEST_F(TablePieces, TheBubbleFitsItsTextAndANewFaceLastsItsOwnThreeSeconds)
{
    const auto seat = addSeat();
    seat->ShowTalk("");
    EXPECT_EQ(seat->find("talk").size(), Size(98, 76));
    seat->ShowTalk("Such a long thing to say that it takes two lines");
    EXPECT_EQ(seat->find("talk").size(), Size(336, 112));

    // The second face replaces the first after 1 s. If the first one's three seconds still
    // counted, the second would go 2 s after it was shown; it must stand at 2999 ms and be gone at
    // 3000.
    seat->ShowImage(0);
    EXPECT_EQ(seat->find<Animation>(faceAnimation(FaceSet::Standard)).movement(), "biaoqian_touxiang");
    hands.wait(1s);
    seat->ShowVipImage(3);
    EXPECT_FALSE(seat->findIfAny(faceAnimation(FaceSet::Standard)));
    hands.wait(2999ms);
    EXPECT_TRUE(seat->findIfAny(faceAnimation(FaceSet::Vip)));
    EXPECT_FALSE(hands.sees("talk"));
    hands.wait(1ms);
    EXPECT_FALSE(seat->findIfAny(faceAnimation(FaceSet::Vip)));
}

TEST_F(TablePieces, EveryPropFliesSoundsAndClearsItselfAway)
{
    // 0 and propCount + 1 lie just outside the range and must throw nothing, so propCount + 2
    // calls leave propCount sounds.
    for (int number = 0; number <= propCount + 1; ++number)
        throwProp(table, core.sound, Point(100, 100), Point(number * 130, 500), number);
    EXPECT_EQ(device.speaker.effects.size(), propCount);
    hands.wait(1500ms);
    // Only number 1 was aimed at (130, 500), so this prop has reached its own target.
    EXPECT_EQ(table.find("hw_mfbq_zhadan_zong").position(), Point(130, 500));
    EXPECT_EQ(table.find<Animation>("fla_hddj_jidan_zong").movement(), "biaoqian_hddj_jidan");
    hands.savePicture("table-props");
    hands.wait(2500ms);
    EXPECT_TRUE(table.children().empty());
}

TEST_F(TablePieces, EveryFaceAndEverySeatEffectHasItsArt)
{
    table.add<Picture>("table/felt").setPosition(designCentre);
    for (const FaceSet set : {FaceSet::Standard, FaceSet::Vip}) {
        for (int number = 1; number <= faceCount(set); ++number)
            table.add<Face>(set, number).setPosition(number * 68, set == FaceSet::Vip ? 560 : 660);
    }
    // The index is raised before use and runs from 1 to 6. It spaces the seats for the picture and
    // picks who shows what: 4 a running turn and a bubble, 5 the win effects, 6 the all-in.
    for (int index = 0; const auto& [level, sex] : {std::pair{1, 1}, {2, 1}, {3, 1}, {3, 2}, {0, 1}, {0, 1}}) {
        PlayerInfo player;
        player.uid = player.svipLevel = ++index;
        player.valid = 1;
        player.level = level;
        player.sex = sex;
        const auto seat = addSeat();
        seat->setPosition(index * 190 - 60, 330);
        seat->setPalyerInfo(player, true);
        seat->EffectType(player);
        // Level 0 has no badge, so the last two seats must hide it.
        EXPECT_EQ(seat->find("vipImage").isVisible(), level > 0);
        seat->setWinBadgeShow(index == 5, false);
        seat->setLightShow(index == 5);
        seat->setAllinShow(index == 6);
        if (index == 4) {
            seat->updateTime(10s);
            seat->ShowTalk("Nice hand!");
        }
        table.add<CardSprite>(Card(index * 9), Card(9))
            .showBright(index == 2)
            .ShowGery(index == 3)
            .setPosition(index * 140, 120);
    }
    hands.wait(800ms);
    hands.savePicture("table-seats");
}

// A seat's win and all-in effects are made when they first show, and are the same ones each time after.
TEST_F(TablePieces, ASeatMakesEachEffectOnceWhenItFirstShows)
{
    const auto seat = addSeat();
    const std::vector<std::pair<const char*, std::function<void(bool)>>> effects{
        {"fla_zjh_bipai_win_shang2", [&](bool shown) { seat->setWinBadgeShow(shown, true); }},
        {"fla_zjh_bipai_win_xia", [&](bool shown) { seat->setLightShow(shown); }},
        {"fla_zjh_bipai_allin", [&](bool shown) { seat->setAllinShow(shown); }},
    };
    // Counts the head's direct children whether visible or not, so a second copy is noticed even
    // while hidden.
    const auto made = [&](const char* name) {
        return std::ranges::count_if(seat->find("head").children(),
                                     [&](const Node& part) { return part.name() == name; });
    };
    for (const auto& [name, show] : effects) {
        // Hiding an effect that has never been shown must not make it.
        show(false);
        EXPECT_EQ(made(name), 0) << name;
        show(true);
        ASSERT_EQ(made(name), 1) << name;
        EXPECT_TRUE(seat->find(name).isVisible()) << name;
        show(false);
        EXPECT_FALSE(seat->find(name).isVisible()) << name;
        show(true);
        EXPECT_EQ(made(name), 1) << name;
        EXPECT_TRUE(seat->find(name).isVisible()) << name;
    }
}

TEST_F(TablePieces, TheTablesEmblemsCrownsBagsAndMenusAreDrawnArt)
{
    // Drawn from the table's own pictures, never an emoji; one that is missing is a blank box on the felt.
    for (const char* name : {"hundreds/area1", "hundreds/area2", "hundreds/area3", "hundreds/area4", "table/crown",
                             "hundreds/banker_hat", "table/money_bag", "table/menu/leave", "table/menu/change",
                             "table/menu/stand", "table/menu/ranks", "table/menu/rules"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(stage.gallery().has(name));
        EXPECT_TRUE(stage.gallery().art(name).key.endsWith(".svg")) << stage.gallery().art(name).key.toStdString();
        const QImage image = stage.gallery().image(name);
        // One pixel that is not fully transparent is enough and ends the scan; an image without
        // rows counts as blank.
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y) {
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixelColor(x, y).alpha() > 0;
        }
        EXPECT_TRUE(inked) << "blank";
    }
}

} // namespace
} // namespace quorvel
