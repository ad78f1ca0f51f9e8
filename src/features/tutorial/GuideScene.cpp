/*
 * Plays a scripted hand at a table of four seats, where the player can act just as the current
 * step allows. onEnter pays the antes and starts step 1; GuideManager passes the hint to
 * DelayTime, ShowDes arms a control, and the tap comes back through answer, which runs the action
 * of that step. The other methods supply the pieces of the show: chips, rings, cards, the compare,
 * the win and the bars. They share m_money, m_pot, m_round and m_multiple. The deal must have
 * landed before cards are opened or folded, because both read the positions of the backs.
 */
#include "features/tutorial/GuideScene.h"

#include "features/tutorial/GuideEndView.h"
#include "routes/Scenes.h"
#include "stage/Animation.h"
#include "table/ShortAmounts.h"

#include <QRandomGenerator>

namespace quorvel {
namespace {

// The tutorial's own places, in design points, by seat. Seat 4 stays empty. The own seat stands where the classic
// table has it, high enough for its name plate to stay whole above the screen's bottom edge.
constexpr PerView<QPointF> seatAt{{{{96, 530}, {184, 270}, {467, 147}, {1081, 270}, {1173, 530}}}};
// Where a seat's first card lands; the next two lie one step further right each. For seat 1, with
// botStep, that is x 210, 240 and 270.
constexpr PerView<QPointF> dealAt{{{{210, 520}, {303, 262}, {610, 170}, {905, 262}, {1000, 520}}}};
constexpr PerView<QPointF> resultAt{{{{210, 520}, {154, 270}, {437, 127}, {905, 262}, {1000, 520}}}};
// The order of dealing. sendCard counts on it: four seats a round with seat 5 last, since the card
// that ends the deal is recognised by that seat.
constexpr std::array playerSeats{1, 2, 3, 5};
// The stock faces of the face folder that the bots wear, by seat: two women and a man, as their names go.
const PerView<QString> botFaces{{{"f7100001", "m7100002", {}, {}, "f7100005"}}};
constexpr QPointF dealOrigin{640, 580};
constexpr QPointF potCentre{640, 350};
constexpr QPointF dealerAt{1050, 580};
constexpr double dealtScale = 0.1;
constexpr double botScale = 0.6;
constexpr double botStep = 30;
constexpr double ownStep = 50;
// Half of a flip: a back turns away in this time and its face turns up in the same time again, so
// a whole flip takes 400 ms.
constexpr Millis flipHalf = 200ms;
constexpr Millis ringFreezes = 14s;
constexpr Millis backKeyAfter = 500ms;
constexpr Chips startingMoney = 1'000'000;
// The win number is the pot with these two amounts added and taken off, so the scripted hand's 238,000 reads +209.7K.
constexpr Chips winBonus = 71'700;
constexpr Chips winStake = 100'000;
// (70, 100) of the 150-point head, from the head's centre.
constexpr QPointF winOnHead{-5, 25};
constexpr int seatDepth = 3;
constexpr int cardsDepth = 2;

// The three fixed hands: seat 3's three kings beat seat 5's three queens and seat 2's straight flush.
const PerView<std::vector<Card>> hands{
    {{{}, {Card(42), Card(43), Card(44)}, {Card(13), Card(29), Card(61)}, {}, {Card(12), Card(28), Card(60)}}}};

// Maps a bet multiple to a chip's look. The cases are the multiples that the raise buttons stand
// for; 1 and any other number fall to type 1.
int chipTypeOf(int multiple)
{
    switch (multiple) {
    case 2:
        return 2;
    case 3:
        return 4;
    case 5:
        return 8;
    case 8:
        return JettonSprite::topType;
    default:
        return 1;
    }
}

Point randomPotPoint()
{
    auto& random = *QRandomGenerator::global();
    // bounded leaves out its upper end, so 101 and 51 make the spread even: x runs from 540 to 740
    // and y from 300 to 400.
    return potCentre + Point(random.bounded(-100, 101), random.bounded(-50, 51));
}

} // namespace

// Nothing here calls next: the first hint waits for onEnter, when the table, the seats and the
// locks are ready.
GuideScene::GuideScene(Services& services)
    : Scene(services.stage, "GameLayer"), m_services(services), m_widget(layout()),
      m_guide(services.log, [this](const Hint& hint) { DelayTime(hint); }),
      m_duel(services, m_widget, m_seats, seatAt, {.bannersIn = 300ms, .targetMove = 500ms}),
      m_request(services, owner())
{
    setName("GuideScene");
    // All five views get money, though seat 4 has no player, so the array can be indexed by view
    // number.
    m_money = {{{startingMoney, startingMoney, startingMoney, startingMoney, startingMoney}}};
    buildTable();
    buildSeats();
    lockControls();
    m_services.clock.after(this, backKeyAfter, [this] { m_backKeyReady = true; });
}

void GuideScene::buildTable()
{
    m_widget.find("Button_rebate").hide();
    m_widget.find("Button_shop").hide();
    m_widget.find("Button_chat").hide();
    m_widget.find("Button_yuyin").hide();
    m_widget.find("Button_addFriend").hide();
    m_widget.find("Panel_game_btn").hide();
    m_widget.find("Panel_other").hide();
    m_widget.find("Panel_bipai").hide();
    m_widget.find("Panel_kanpai").show();
    m_widget.find("Panel_kanpai").setZOrder(seatDepth);
    m_widget.onTap([this] { OnClickNext(); });

    m_cardsLayer = m_widget.add<Node>();
    m_cardsLayer.setName("layer_top");
    m_cardsLayer.setZOrder(cardsDepth);
    m_widget.find("Image_paixing").hide();
    m_widget.find("Image_paixing").setZOrder(8);
    m_widget.find<Label>("Image_paixing/Label_name").setText(m_services.texts("three_of_a_kind"));
    m_widget.find("Button_kanpai").hide();
    setLunshuText(m_round);
    setZongFenText(m_pot);
    m_widget.find<Button>("Panel_game_btn/Button_bipai").setBright(false);
    m_widget.find("Panel_game_add").setZOrder(11);

    m_dealer = m_widget.add<Picture>("zhuang.png");
    m_dealer.setZOrder(seatDepth + 1);
    m_dealer.setPosition(dealerAt);
    m_dealer.hide();

    // Any change of the follow-all box before its step is undone at once.
    const CheckBox followAll = m_widget.find<CheckBox>("Panel_other/Image_allGen/CheckBox_allGen");
    // Setting the box back may raise this handler again, but the reversed value matches neither
    // branch, so it ends there. Before step 12 the box stays unticked; from step 12 on it stays
    // ticked.
    followAll.onToggled([this, followAll](bool checked) {
        if (m_guide.step() < 12 && checked)
            followAll.setChecked(false);
        else if (m_guide.step() >= 12 && !checked)
            followAll.setChecked(true);
    });

    const Node menu = m_widget.find("Button_xiala");
    // The menu button's role is settled once, when the table is built. onBackKey reads the flag at
    // each press instead, so the back key starts to work once ActionList has set it, while this
    // button stays as it was made.
    if (m_services.userInfo.newguide) {
        menu.set("icon", "select/select_btn_back.png");
        menu.onTap([this] {
            m_services.sound.playSound("sound_hall_click");
            m_services.app.enterScene(routes::HallScene);
        });
    } else {
        menu.onTap([] {});
    }

    // The second figure is the highest raise price: Button_10 stands for 8 antes, and
    // setJiaZhuText doubles that when its multiple is 2.
    m_widget.find<Label>("Panel_table_info/Label_beishu")
        .setText(m_services.formats.getStringGold(ante) + "/" + m_services.formats.getStringGold(ante * 2 * 8));
    setGenzhuText(m_multiple * ante);
    setJiaZhuText(1);
}

void GuideScene::buildSeats()
{
    const QStringList bots = m_services.texts("guide_bot_names").split('|');
    // n counts the bots alone, so the names go to them in seating order whatever their seat
    // numbers are. With too few names in the text, value gives an empty one.
    for (int n = 0; const int seat : playerSeats) {
        PlayerInfo player;
        player.money = startingMoney;
        player.seatId = Seat{seat};
        const auto widget = m_widget.add<PlayerBase>(m_services, seat);
        widget->setName(QString("seat_%1").arg(seat));
        widget->setZOrder(seatDepth);
        widget->setPosition(seatAt[seat]);
        if (seat == ownView) {
            player.nickName = m_services.userInfo.nick;
            player.uid = m_services.userInfo.uid;
            player.fid = m_services.userInfo.headIcon;
        } else {
            player.nickName = bots.value(n++);
        }
        widget->setPalyerInfo(player, seat != ownView);
        if (seat != ownView) {
            // A bot wears one of the server's stock faces, as every seat does; its own picture stands in when that
            // does not load.
            widget->showFace(QString("guide-bot-%1").arg(seat),
                             m_services.heads.getDownUrl(HeadUtils::faceFolder, botFaces[seat]),
                             QString("Guide/icon%1.png").arg(seat));
        }
        widget->show();
        // Only the own ring warns, and no ring ever runs out.
        widget->addVaritorCB([widget, seat] {
            if (seat == ownView)
                widget->warnOfTime();
        });
        // Seat 4 never gets a widget, which is why methods that take a seat test its entry before
        // they use it.
        m_seats[seat] = widget;
    }
}

// Leaves the table with its action buttons locked. The seven controls of the script get their tap
// handlers here, once; afterwards ShowDes switches one on for its step and takeStep switches it
// off again.
void GuideScene::lockControls()
{
    for (const char* name :
         {"Panel_game_btn/Button_qipai", "Panel_game_btn/Button_bipai", "Panel_game_btn/Button_genzhu",
          "Panel_game_btn/Button_jiazhu", "Panel_game_add/Button_3", "Panel_game_add/Button_5",
          "Panel_game_add/Button_8", "Panel_game_add/Button_10", "Button_kanpai", "Panel_other/Button_qipai",
          "Panel_other/Button_allin", "Panel_other/Image_allGen"})
        m_widget.find(name).setTouchEnabled(false);
    m_widget.find("Button_quanYa").hide();
    m_widget.find("Panel_other/Button_allin").hide();
    for (const int seat : {1, 2, 4, 5})
        m_widget.find(QString("Panel_bipai/Button_player%1").arg(seat)).setTouchEnabled(false);
    m_widget.find("Panel_bipai/Panel_bipai_bg").setTouchEnabled(false);

    for (const HintAnchor anchor : {HintAnchor::Call, HintAnchor::See, HintAnchor::Raise, HintAnchor::TopRaise,
                                    HintAnchor::Compare, HintAnchor::SeatFive, HintAnchor::FollowAll}) {
        // The handler comes first and the lock last, so the control ends up locked whatever
        // setting a handler does to its touch state.
        control(anchor).onTap([this, anchor] { answer(anchor); });
        control(anchor).setTouchEnabled(false);
    }
}

// The common end of three kinds of tap: on the control, on the pointing hand, and on the player's
// own cards. The table ties each anchor to the one step that may use it. A tap on the own cards at
// step 6 asks for See, which belongs to step 7, so takeStep refuses it and nothing happens.
void GuideScene::answer(HintAnchor anchor)
{
    struct Step {
        HintAnchor anchor;
        int step;
        void (GuideScene::*action)();
    };
    static constexpr std::array steps{
        Step{HintAnchor::Call, 6, &GuideScene::NextOnClick1},
        Step{HintAnchor::See, 7, &GuideScene::NextOnClick2},
        Step{HintAnchor::Raise, 8, &GuideScene::NextOnClick3},
        Step{HintAnchor::TopRaise, 9, &GuideScene::NextOnClick4},
        Step{HintAnchor::Compare, 10, &GuideScene::NextOnClick5},
        Step{HintAnchor::SeatFive, 11, &GuideScene::NextOnClick6},
        Step{HintAnchor::FollowAll, 12, &GuideScene::NextOnClick7},
    };
    const auto found = std::ranges::find(steps, anchor, &Step::anchor);
    // takeStep disarms the control before the action runs, so a quick second tap cannot run the
    // action twice.
    if (found != steps.end() && takeStep(found->step, anchor))
        (this->*found->action)();
}

Node GuideScene::control(HintAnchor anchor) const
{
    switch (anchor) {
    case HintAnchor::Call:
        return m_widget.find("Panel_game_btn/Button_genzhu");
    case HintAnchor::See:
        return m_widget.find("Button_kanpai");
    case HintAnchor::Raise:
        return m_widget.find("Panel_game_btn/Button_jiazhu");
    case HintAnchor::TopRaise:
        return m_widget.find("Panel_game_add/Button_10");
    case HintAnchor::Compare:
        return m_widget.find("Panel_game_btn/Button_bipai");
    case HintAnchor::SeatFive:
        return m_widget.find("Panel_bipai/Button_player5");
    case HintAnchor::FollowAll:
        return m_widget.find("Panel_other/Image_allGen");
    // These anchors mark lines of text or nothing at all, so there is no control to return.
    // Callers that arm the result have to keep them out, as ShowDes does with ringsLine.
    case HintAnchor::Stakes:
    case HintAnchor::Rounds:
    case HintAnchor::None:
        break;
    }
    return {};
}

void GuideScene::onEnter()
{
    // The antes lower each seat's money but leave m_pot alone; buildTable has already written the
    // pot's label.
    for (const int seat : playerSeats)
        XiaZhuAnimation(seat, ante);
    m_guide.next(1);
    m_services.sound.playMusic("music_game");
}

void GuideScene::onExit()
{
    stopDrivers();
    m_request.settle();
}

void GuideScene::onBackKey()
{
    // Two conditions have to hold: 500 ms have passed since the scene was built, and the
    // tutorial's reward is already marked as received.
    if (m_backKeyReady && m_services.userInfo.newguide)
        m_services.app.enterScene(routes::HallScene);
}

// Each driver keeps its own running flag, so a new driver has to be added here too, or the scene
// would count as idle while it runs.
bool GuideScene::isDriving() const
{
    return m_auto.running || m_autoVs.running || m_autoGen.running;
}

// --- Rings

void GuideScene::startRing(int seat)
{
    const auto& widget = m_seats[seat];
    if (!widget)
        return;
    widget->updateTime(TurnRing::fullTurn);
    // The turn is started at full length and frozen 14 s later, so it stands still instead of
    // running out. The ring is tested when the timer fires, not when it is set.
    m_services.clock.after(this, ringFreezes, [ring = widget->Progress()] {
        if (ring)
            ring->freeze();
    });
}

void GuideScene::stopRing(int seat) const
{
    if (const auto& widget = m_seats[seat])
        widget->StopTimeAction();
}

// --- Bets and chips

void GuideScene::XiaZhuAnimation(int seat, Chips amount, int count)
{
    m_services.sound.playSound("sound_xiazhu");
    // amount is the value of one chip, not of the whole bet: two chips of 5,000 take 10,000, so
    // 1,000,000 becomes 990,000. m_pot and its label are left to the caller.
    m_money[seat] -= amount * count;
    if (const auto& widget = m_seats[seat])
        widget->updateJiFen(m_money[seat]);
    for (int i = 0; i < count; ++i) {
        // The chip's look follows the table's current multiple, not amount, so m_multiple has to
        // be up to date before the bet is shown.
        const auto chip =
            m_widget.add<JettonSprite>(m_services.stage, m_services.formats, chipTypeOf(m_multiple), amount);
        chip->setZOrder(seatDepth);
        chip->setPosition(seatAt[seat]);
        chip->run(ease(QEasingCurve::InOutSine, moveTo(200ms, randomPotPoint())));
        // Kept so that WinGoldAnimation can send the chips to the winner.
        m_chips.push_back(chip);
    }
}

// --- Cards

void GuideScene::sendCard()
{
    m_cardsLayer.removeAllChildren();
    // The nodes are gone from the layer; the lists have to be emptied as well, or later flips and
    // folds would still run on the cards of the deal before.
    for (const int seat : playerSeats) {
        m_backs[seat].clear();
        m_faces[seat].clear();
    }
    for (int round = 1; round <= 3; ++round) {
        for (int n = 1; const int seat : playerSeats) {
            const bool own = seat == ownView;
            const Point target = dealAt[seat] + Point((round - 1) * (own ? ownStep : botStep), 0);
            const CardSprite card = m_cardsLayer.add<CardSprite>(Card());
            card.setZOrder(round);
            card.setPosition(dealOrigin);
            card.setScale(dealtScale);
            card.hide();
            m_backs[seat].push_back(card);
            // What the see step points at answers as its button does.
            if (own)
                card.onTap([this] { answer(HintAnchor::See); });
            // The cards leave 100 ms apart. The first waits 1.1 s (round 1, n 1) and the last 2.2
            // s (round 3, n 4). The factor 4 is the number of seats dealt to, so it has to change
            // with playerSeats.
            const Millis wait = 1s + 100ms * ((round - 1) * 4 + n);
            const bool last = round == 3 && seat == 5;
            card.run(sequence(
                dealTo(wait, target, own ? 1 : botScale, [this] { m_services.sound.playSound("sound_fapai"); }),
                call([this, last] {
                    // The hook sits at the end of the last card's own sequence, so onDealt runs
                    // once, after that card's deal has played through.
                    if (last)
                        onDealt();
                })));
            ++n;
        }
    }
}

// Turns a seat's three backs into faces. The backs slide together onto the third card's place
// while turning edge-on; each face then starts at the first card's place and slides out to its
// own. For seat 1 the backs meet at x 270, and the faces spread from 210 to 210, 240 and 270.
void GuideScene::OpenCardOnClick(int seat)
{
    const bool own = seat == ownView;
    const double step = own ? ownStep : botStep;
    if (own) {
        m_services.sound.playSound("sound_kanpai");
        m_widget.find("Button_kanpai").hide();
    }
    const std::vector<CardSprite>& backs = m_backs[seat];
    // Without this, backs[0] would be read from an empty list, as for a seat that has not been
    // dealt to. For the own seat the sound has played and the button is hidden by then.
    if (backs.empty())
        return;
    const Point first = backs[0].position();
    for (int i = 1; i <= int(backs.size()); ++i) {
        const CardSprite back = backs[i - 1];
        const CardSprite face = m_cardsLayer.add<CardSprite>(hands[seat].at(i - 1));
        // Depths 4 to 6 keep the faces above the backs, which were dealt at 1 to 3.
        face.setZOrder(i + 3);
        face.setScale(own ? 1 : botScale);
        face.setPosition(first);
        face.hide();
        m_faces[seat].push_back(face);
        back.run(sequence(
            spawn(moveBy(flipHalf, {(3 - i) * step, 0}), turn(flipHalf, 0, 90)), vanish(),
            call([this, face, i, step, own] {
                // This runs once for each of the three cards; showing the picture again changes
                // nothing.
                if (own)
                    m_widget.find("Image_paixing").show();
                face.run(sequence(appear(), spawn(moveBy(flipHalf, {(i - 1) * step, 0}), turn(flipHalf, 270, 360))));
            })));
    }
}

// Lays a seat's hand open at resultAt for the end of the round, with a flip of its own. It makes
// fresh backs and faces rather than using the dealt ones, so it works whether or not the seat's
// cards were opened before. The hand must hold three cards: at() throws for the empty ones.
void GuideScene::OpenCardActionResult(int seat)
{
    if (seat == ownView)
        m_widget.find("Image_paixing").hide();
    // A repeated call replaces the earlier result instead of laying a second one over it.
    for (const CardSprite& card : m_results[seat])
        card.remove();
    m_results[seat].clear();
    for (int i = 1; i <= 3; ++i) {
        const CardSprite back = m_cardsLayer.add<CardSprite>(Card());
        back.setZOrder(10 + i);
        back.setScale(botScale);
        back.setPosition(resultAt[seat]);
        const CardSprite face = m_cardsLayer.add<CardSprite>(hands[seat].at(i - 1));
        face.setZOrder(10 + i);
        face.setScale(botScale);
        face.setPosition(resultAt[seat]);
        face.hide();
        m_results[seat].push_back(face);
        back.run(sequence(spawn(moveBy(flipHalf, {(3 - i) * botStep, 0}), turn(flipHalf, 0, 90)), removeSelf()));
        // The face waits exactly as long as the back needs to turn edge-on, so the two halves read
        // as one flip. Here they run as separate sequences, so both have to use flipHalf.
        face.run(sequence(delay(flipHalf), appear(),
                          spawn(moveBy(flipHalf, {(i - 1) * botStep, 0}), turn(flipHalf, 270, 360))));
    }
    // The dealt backs would otherwise stay visible beside the result. Faces opened earlier are not
    // touched here; HideCard deals with those.
    for (const CardSprite& card : m_backs[seat])
        card.hide();
}

// Hides just the faces from OpenCardOnClick. The results in m_results and the backs stay as they
// are.
void GuideScene::HideCard()
{
    for (const int seat : playerSeats) {
        for (const CardSprite& card : m_faces[seat])
            card.hide();
    }
}

// Folds a seat: the cards fly to the dealing point, shrink and fade for 500 ms, and 200 ms later
// stand grey in their old places.
void GuideScene::QiPaiAnimation(int seat)
{
    m_services.sound.playSound("sound_qipai");
    for (const CardSprite& card : m_backs[seat]) {
        // Place and scale are read before the run, because the animation overwrites both. Read
        // while a card is still being dealt, they would bring it back to a point on its way.
        const Point place = card.position();
        const double scale = card.scale();
        card.run(sequence(spawn(fadeOut(500ms), moveTo(500ms, dealOrigin), scaleTo(500ms, dealtScale)), delay(200ms),
                          call([card, place, scale] {
                              card.setPosition(place);
                              card.setOpacity(255);
                              card.setScale(scale);
                              card.ShowGery(true);
                          })));
    }
    if (const auto& widget = m_seats[seat])
        widget->setGeryHead();
}

void GuideScene::KanPaiVisivle(int seat, bool show, SeatBadge kind)
{
    // The own seat is left out before any lookup, so callers may pass whichever seat acts.
    if (seat == ownView)
        return;
    static constexpr std::array keys{"see_card", "fold_the_card", "compare_lose"};
    const Node badge = m_widget.find(QString("Panel_kanpai/Image_%1").arg(seat));
    badge.setVisible(show);
    // Badge values count from 1 while the array counts from 0: 1 picks see_card and 3 picks
    // compare_lose. When the badge is being hidden, kind is not read.
    if (show)
        badge.find<Label>("Label_24").setText(m_services.texts(keys[int(kind) - 1]));
}

// --- The compare

void GuideScene::BipaiOnClick(int a, int b)
{
    const Node picker = m_widget.find("Panel_bipai");
    picker.show();
    picker.setZOrder(9);
    // The picker covers the table at depth 9; the two candidates, the own seat and the cards go to
    // 10 to stay visible above it. BiPaiendOnClick puts them back.
    for (const int seat : {a, b, ownView}) {
        if (const auto& widget = m_seats[seat])
            widget->setZOrder(10);
    }
    m_cardsLayer.setZOrder(10);
    for (const int seat : {1, 2, 4, 5}) {
        const Node target = picker.find(QString("Button_player%1").arg(seat));
        const bool offered = seat == a || seat == b;
        target.setVisible(offered);
        // Even an offered seat starts locked. Seat 5 becomes tappable when ShowDes arms it for
        // step 11.
        target.setTouchEnabled(false);
        const Node arrow = target.find("Image_tt");
        // Stops the swing of an earlier call; otherwise a second one would be added to it.
        arrow.stopAllActions();
        if (offered) {
            // The arrows of seats 4 and 5 swing right first, those of 1 and 2 left first. Each
            // pair of moves cancels out, so an arrow does not drift.
            const double way = seat >= 4 ? 5 : -5;
            arrow.run(repeatForever(sequence(moveBy(200ms, {way, 0}), moveBy(200ms, {-way, 0}))));
        }
    }
}

// Undoes BipaiOnClick: the picker goes, the arrows stop and the depths return to normal. It isn't
// told which seats were lifted, so it resets all of them, which does no harm to the rest.
void GuideScene::BiPaiendOnClick()
{
    const Node picker = m_widget.find("Panel_bipai");
    picker.hide();
    for (const int seat : {1, 2, 4, 5})
        picker.find(QString("Button_player%1/Image_tt").arg(seat)).stopAllActions();
    for (const auto& widget : m_seats) {
        if (widget)
            widget->setZOrder(seatDepth);
    }
    m_cardsLayer.setZOrder(cardsDepth);
}

// The script has the target lose: the badge and the fold both go to it, and the challenger's cards
// are left alone.
void GuideScene::BiPaiAnimation(int challenger, int target)
{
    // BipaiOnClick may have lifted the cards to 10, so they go back to their own depth before the
    // duel starts.
    m_cardsLayer.setZOrder(cardsDepth);
    m_duel.BiPaiAnimation(
        challenger, target, false, [this, target] { KanPaiVisivle(target, true, SeatBadge::Beaten); }, [] {},
        [this, target] {
            // The fold is only started here; ShowNextStutas follows at once and does not wait for
            // the 700 ms that the cards take.
            QiPaiAnimation(target);
            ShowNextStutas();
        });
}

// --- The win

void GuideScene::WinGoldAnimation(int seat)
{
    m_services.sound.playSound("sound_win");
    const auto& widget = m_seats[seat];
    if (!widget)
        return;
    widget->StopTimeAction();
    widget->setWinShow(true);
    const Chips win = m_pot + winBonus - winStake;
    const QString amount =
        m_services.config.language == Language::English ? m_services.formats.getStringGold(win) : getWin(win);
    // On the table rather than on the head, so that it rises over the revealed cards.
    const Label label = m_widget.add<Label>("+" + amount, 34, QColor(255, 217, 94));
    label.setName("winNumber");
    label.setBold(true);
    label.setOutline(QColor(90, 40, 0));
    label.setZOrder(20);
    label.setPosition(seatAt[seat] + winOnHead);
    label.run(sequence(moveBy(500ms, {0, 120}), delay(4s), removeSelf()));
    // The chips set off one after another, 10 ms apart: the first after 10 ms, the twentieth after
    // 200 ms, and that one arrives at 700 ms.
    for (int k = 0; const auto& chip : m_chips) {
        chip.node().run(sequence(delay(10ms * ++k), moveTo(500ms, seatAt[seat]), vanish()));
    }
    // This clears the label alone; m_pot keeps its amount.
    setZongFenText(0);
}

// --- Labels and bars

void GuideScene::setLunshuText(int round) const
{
    // Rounds past lastRound are shown as the last one, so the first number never exceeds the
    // second.
    const int shown = std::min(round, lastRound);
    m_widget.find<Label>("Panel_table_info/Label_lunshu")
        .setText(m_services.config.language == Language::English ? m_services.texts("zjh_rounds_num", shown, lastRound)
                                                                 : QString("%1/%2").arg(shown).arg(lastRound));
}

void GuideScene::setZongFenText(Chips total) const
{
    // Below a billion the pot is written out in full, as with 238,000; from exactly 1,000,000,000
    // the short form is used.
    m_widget.find<Label>("Panel_table_info/Label_zongfen")
        .setText(total >= 1'000'000'000 ? m_services.formats.getStringGold(total)
                                        : m_services.formats.number_format(total));
}

void GuideScene::setGenzhuText(Chips amount) const
{
    m_widget.find<Button>("Panel_game_btn/Button_genzhu")
        .setDetail(m_services.config.language == Language::English ? m_services.formats.getStringGold(amount, 1)
                                                                   : getFen(amount));
}

// Prices the four raise buttons. The number in a button's name is not its multiple: Button_10
// stands for 8, so with multiple 1 it costs 8 antes and with multiple 2 it costs 16.
void GuideScene::setJiaZhuText(int multiple) const
{
    constexpr std::array<std::pair<const char*, int>, 4> levels{
        {{"Button_3", 2}, {"Button_5", 3}, {"Button_8", 5}, {"Button_10", 8}}};
    for (const auto& [name, times] : levels) {
        const Chips amount = ante * times * multiple;
        m_widget.find<Button>(QString("Panel_game_add/") + name)
            .setTitle(m_services.config.language == Language::English ? m_services.formats.getStringGold(amount, 1)
                                                                      : getFen(amount));
    }
}

// Opens the raise bar or closes it if it is open; forceHide closes it in either case. The prices
// are not written here, so setJiaZhuText has to have run for the current multiple.
void GuideScene::AddGoldOnClick(bool forceHide)
{
    const Node panel = m_widget.find("Panel_game_add");
    panel.setZOrder(11);
    if (forceHide || panel.isVisible()) {
        panel.hide();
        return;
    }
    panel.show();
    constexpr std::array<std::pair<const char*, int>, 4> levels{
        {{"Button_3", 2}, {"Button_5", 3}, {"Button_8", 5}, {"Button_10", 8}}};
    for (const auto& [name, times] : levels) {
        const Button button = panel.find<Button>(name);
        // A raise must go above the current multiple. At 3, the buttons for 2 and 3 are dimmed and
        // those for 5 and 8 are gold. This changes the look alone; touch stays as lockControls and
        // the hints have set it.
        const bool spent = times <= m_multiple;
        button.setBright(!spent);
        button.setLook(spent ? "disabled" : "gold");
    }
}

void GuideScene::OtherBtnStutas(bool show) const
{
    m_widget.find("Panel_other").setVisible(show);
}

void GuideScene::SelfBtnStutas(bool show) const
{
    m_widget.find("Panel_game_btn").setVisible(show);
    // The compare button lights up from round 2. The round is read just when the bar is shown, so
    // m_round has to be raised before this call.
    if (show)
        m_widget.find<Button>("Panel_game_btn/Button_bipai").setBright(m_round >= 2);
}

} // namespace quorvel
