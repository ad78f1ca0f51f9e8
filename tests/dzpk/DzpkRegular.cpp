#include "DzpkRegular.h"

#include "games/dzpk/GameScene_dzpk.h"
#include "server/dzpk/Dealer.h"

namespace quorvel {

using dzpk::ActionButton;
using dzpk::Own;
using dzpk::TableStatus;
using server::Accounts;

namespace {

constexpr int gameId = 5001;
// From one deal to the next, with every seat taking its whole time.
constexpr Millis handTime = 5min;

QString actionName(ActionButton button)
{
    return QString("btnAction%1").arg(int(button));
}

template <class Number>
Number pick(std::mt19937& random, Number low, Number high)
{
    return std::uniform_int_distribution<Number>(low, high)(random);
}

// Someone is all in for less than two others have put in: the chips above his go to a pot of their own.
bool hasSidePot(const server::dzpk::Hand& hand)
{
    for (const int seat : hand.seats()) {
        const server::dzpk::Contestant& allIn = *hand.contestant(seat);
        if (!allIn.isAllIn())
            continue;
        const auto above = std::ranges::count_if(
            hand.seats(), [&](int other) { return hand.contestant(other)->totalBet > allIn.totalBet; });
        if (above >= 2)
            return true;
    }
    return false;
}

// The tour's deals, each with a board that pairs some of the seats so that the bots stay in and show down.
std::vector<Card> dealOf(const std::vector<std::pair<int, int>>& holes, int players)
{
    constexpr int spades = 3, hearts = 2, diamonds = 0, clubs = 1;
    std::vector<Card> cards;
    for (const bool first : {true, false}) {
        for (int seat = 0; seat < players; ++seat)
            cards.push_back(first ? Card::of(spades, holes[seat].first) : Card::of(hearts, holes[seat].second));
    }
    for (const Card card : {Card::of(diamonds, 2), Card::of(clubs, 13), Card::of(diamonds, 7), Card::of(clubs, 4),
                            Card::of(diamonds, 12)})
        cards.push_back(card);
    return cards;
}

// A high pair to every seat that is taken: once the player pushes, the bots call him with stacks of their own.
std::vector<Card> strongDeal(int players)
{
    return dealOf({{1, 1}, {13, 13}, {12, 12}, {11, 11}, {10, 10}, {9, 9}, {8, 8}, {7, 7}, {6, 6}}, players);
}

// Cards too low for a bot to push with before the flop, where pushing with a high pair runs the board out at once:
// the streets of this hand are dealt one by one.
std::vector<Card> quietDeal(int players)
{
    return dealOf({{8, 8}, {7, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {11, 10}, {10, 11}}, players);
}

} // namespace

dzpk::GameScene_dzpk* DzpkRegular::table() const
{
    return m_player.stage.runningScene().as<dzpk::GameScene_dzpk>().get();
}

const server::dzpk::Dealer* DzpkRegular::dealer() const
{
    const server::Player* self = &m_player.account();
    for (const auto& table : m_server.rooms.tables()) {
        const auto* dealer = dynamic_cast<const server::dzpk::Dealer*>(table.get());
        if (dealer && std::ranges::find(dealer->players(), self) != dealer->players().end())
            return dealer;
    }
    return nullptr;
}

void DzpkRegular::enter()
{
    server::Player& account = m_player.account();
    if (account.money() < Accounts::startingChips / 10)
        m_server.accounts.grant(account, Accounts::startingChips);
    const Node left = m_player.stage.runningScene().node();
    ASSERT_TRUE(m_player.enterTable(gameId, 1, 1));
    ASSERT_TRUE(m_player.waitUntil(
        [&] { return table() && table()->hasJoined() && m_player.stage.runningScene().node() != left; }, 5s))
        << "the hold'em table never showed";
}

std::optional<int> DzpkRegular::freeSeatView() const
{
    const server::dzpk::Dealer* at = dealer();
    if (!at || !table())
        return {};
    for (int seat = 0; seat < int(at->seats().size()); ++seat) {
        const int view = table()->getViewIdBySeatId(Seat{seat});
        if (!at->seats()[seat] && m_player.canTap(QString("btSit%1").arg(view)))
            return view;
    }
    return {};
}

bool DzpkRegular::tapFreeSeat()
{
    const std::optional<int> view = freeSeatView();
    if (view)
        m_player.tap(QString("btSit%1").arg(*view));
    return view.has_value();
}

void DzpkRegular::changeTable()
{
    const Node left = m_player.stage.runningScene().node();
    openMenu();
    m_player.tap("MenuLayer/Button_changeTable");
    EXPECT_TRUE(m_player.waitUntil(
        [&] { return table() && table()->hasJoined() && m_player.stage.runningScene().node() != left; }, 5s))
        << "the change of table never came";
}

void DzpkRegular::findFreeSeat()
{
    // Players who dropped out keep their seats for a minute, and bots keep theirs until they go.
    for (int tries = 0; tries < 3 && table(); ++tries) {
        if (m_player.waitUntil([this] { return freeSeatView().has_value(); }, 70s))
            return;
        changeTable();
    }
}

void DzpkRegular::keepSeated()
{
    // The dialog offers its amount once the balance has come.
    if (m_player.canTap("BuyChipsLayer/Button_sure") && m_player.sees("BuyChipsLayer/Slider_1")) {
        server::Player& account = m_player.account();
        if (const server::dzpk::Dealer* at = dealer(); at && account.money() < at->buyInMax()) {
            m_server.accounts.grant(account, Accounts::startingChips);
            // The dialog asks for the balance when it opens, and the grant sends it no news.
            m_player.tap("BuyChipsLayer/Button_close");
            return;
        }
        m_player.tap("BuyChipsLayer/Button_sure");
        return;
    }
    if (!m_player.sees("BuyChipsLayer") && !table()->mySeat() && !m_player.services().dialogs.HaveDialogShow())
        tapFreeSeat();
}

bool DzpkRegular::isDealtIn() const
{
    const TableStatus status = table()->getGameStatus();
    return table()->getMyselfStatus() == Own::Playing && (status == TableStatus::Start || status == TableStatus::Bet);
}

void DzpkRegular::join()
{
    enter();
    findFreeSeat();
    if (!table())
        return;
    ASSERT_TRUE(m_player.waitUntil(
        [this] {
            keepSeated();
            return table()->mySeat().has_value();
        },
        10s))
        << "no seat was taken at the hold'em table; the screen reads " << m_player.texts().join(" | ").toStdString();
}

bool DzpkRegular::tapSomethingLegal(std::mt19937& random)
{
    std::vector<ActionButton> actions;
    for (const ActionButton button :
         {ActionButton::Fold, ActionButton::Check, ActionButton::Call, ActionButton::AllIn, ActionButton::Raise}) {
        if (m_player.canTap(actionName(button)))
            actions.push_back(button);
    }
    // Folding at once would make short hands; the others come more often.
    if (actions.size() > 1 && pick(random, 0, 3) > 0)
        std::erase(actions, ActionButton::Fold);
    if (!actions.empty()) {
        const ActionButton chosen = actions[pick<size_t>(random, 0, actions.size() - 1)];
        m_player.tap(actionName(chosen));
        if (chosen != ActionButton::Raise)
            return true;
        EXPECT_TRUE(m_player.waitFor("RaiseLayer", 1s)) << "the raise slider did not open";
        if (pick(random, 0, 3) == 0) {
            m_player.tap("RaiseLayer/allin");
        } else {
            const Node area = m_player.find("RaiseLayer/touchBg");
            m_player.drag(area.toScene({60, 5}), area.toScene({60, double(pick(random, 0, 539))}));
        }
        m_player.tap(actionName(ActionButton::Confirm));
        return true;
    }
    std::vector<QString> pre;
    for (const int type : {1, 2, 3}) {
        if (m_player.canTap(QString("btnPre%1").arg(type)))
            pre.push_back(QString("btnPre%1").arg(type));
    }
    if (pre.empty() || pick(random, 0, 9) > 0)
        return false;
    m_player.tap(pre[pick<size_t>(random, 0, pre.size() - 1)]);
    return true;
}

void DzpkRegular::expectStacksAsServer()
{
    ASSERT_TRUE(m_player.waitUntil([this] { return table() && !table()->isClearing(); }, 30s, 50ms))
        << "the hold'em table was never cleared after its hand";
    const server::dzpk::Dealer* at = dealer();
    ASSERT_TRUE(at) << "the server has no hold'em table with the player";
    for (const PlayerInfo& shown : table()->players()) {
        const server::Player* held = at->seats()[shown.seatId->number];
        ASSERT_TRUE(held) << "seat " << shown.seatId->number << " is empty at the server, after hand "
                          << at->handsSettled();
        EXPECT_EQ(table()->seatAtView(table()->getViewIdBySeatId(*shown.seatId)).player().money, at->chipsOf(*held))
            << "the chips shown at seat " << shown.seatId->number << ", after hand " << at->handsSettled()
            << "; the screen reads " << m_player.texts().join(" | ").toStdString();
    }
}

void DzpkRegular::playHand(std::mt19937& random)
{
    // A hand that is on show when we come has begun without us; a player who has lost his chips is stood up and buys
    // in again.
    ASSERT_TRUE(m_player.waitUntil(
        [this] {
            if (!table())
                return false;
            keepSeated();
            return isDealtIn();
        },
        handTime))
        << "never dealt in at the hold'em table; the screen reads " << m_player.texts().join(" | ").toStdString();
    ASSERT_TRUE(m_player.waitUntil(
        [&] {
            if (!table())
                return false;
            if (table()->getGameStatus() == TableStatus::End)
                return true;
            tapSomethingLegal(random);
            return false;
        },
        handTime, Millis(pick(random, 100, 900))))
        << "the hold'em hand never ended";
    expectStacksAsServer();
}

bool DzpkRegular::waitUntilPlaying()
{
    return m_player.waitUntil(
        [this] {
            if (!table())
                return false;
            if (m_player.canTap("BuyChipsLayer/Button_sure"))
                return true;
            if (!table()->mySeat()) {
                for (int view = 1; view <= 9; ++view) {
                    if (m_player.canTap(QString("btSit%1").arg(view)))
                        return true;
                }
                return false;
            }
            for (int button = 0; button <= int(ActionButton::Raise); ++button) {
                if (m_player.canTap(QString("btnAction%1").arg(button)))
                    return true;
            }
            return m_player.canTap("btnPre1");
        },
        handTime);
}

void DzpkRegular::openMenu()
{
    m_player.tap("btnMenu");
    // Its items take no tap while it slides down.
    m_player.wait(600ms);
}

void DzpkRegular::leave()
{
    if (!table())
        return;
    // The buy-in dialog comes by itself when the player is stood up for want of chips, over the menu too.
    for (int tries = 0; tries < 3 && !m_player.canTap("MenuLayer/Button_back"); ++tries) {
        m_player.services().dialogs.CloseAllDialog();
        openMenu();
    }
    m_player.tap("MenuLayer/Button_back");
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.services().isInLobby(); }, 10s))
        << "the hold'em table did not let go";
}

void DzpkRegular::tour(const Camera& camera)
{
    enter();
    if (!table())
        return;
    findFreeSeat();
    if (!table())
        return;
    m_player.wait(2s);
    camera.shoot("dzpk-watching");

    ASSERT_TRUE(tapFreeSeat()) << "no free seat at the hold'em table";
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.sees("BuyChipsLayer/Slider_1"); }, 2s));
    m_player.wait(500ms);
    camera.shoot("dzpk-buy-in");
    m_player.tap("BuyChipsLayer/Button_sure");
    ASSERT_TRUE(m_player.waitUntil([this] { return table()->mySeat().has_value(); }, 2s));
    m_player.wait(1s);
    if (m_player.sees("txtWait"))
        camera.shoot("dzpk-waiting");

    // Hands that call everything down from decks laid ready, until each moment has been taken.
    TourHand seen;
    for (int hand = 0; hand < 12 && !seen.stuck && !seen.complete(); ++hand)
        tourHand(camera, seen);
    EXPECT_TRUE(seen.deal && seen.actionBar && seen.raise && seen.preAction) << "a hold'em bar was never pictured";
    EXPECT_EQ(seen.streets.size(), 3u) << "a hold'em street was never pictured";
    EXPECT_TRUE(seen.showdown) << "no hold'em hand was shown down";
    EXPECT_TRUE(seen.sidePot) << "no hold'em side pot was paid";
    // A last hand that took the whole stack stands the player up and offers the buy-in again, over the table's
    // buttons: seated again with chips first.
    const Uid me = m_player.services().userInfo.uid;
    EXPECT_TRUE(m_player.waitUntil(
        [&] {
            keepSeated();
            return table()->mySeat() && !m_player.sees("BuyChipsLayer") &&
                   std::ranges::any_of(table()->players(),
                                       [&](const PlayerInfo& seated) { return seated.uid == me && seated.money > 0; });
        },
        handTime))
        << "not seated again after the hands";
    // The buy-in that has just been taken closes.
    m_player.wait(1s);

    shootChat(camera, "dzpk-chat");

    openMenu();
    camera.shoot("dzpk-menu");
    m_player.tap("MenuLayer/Button_paixing");
    m_player.wait(1s);
    camera.shoot("dzpk-hand-ranks");
    m_player.tapAt({640, 20});
    m_player.wait(500ms);

    // Standing up keeps the table turned as it was.
    openMenu();
    m_player.tap("MenuLayer/Button_set");
    ASSERT_TRUE(m_player.waitUntil([this] { return !table()->mySeat(); }, 5s)) << "the stand-up was not taken";
    m_player.wait(1s);
    camera.shoot("dzpk-stood-up");

    changeTable();
    if (!table())
        return;
    m_player.wait(500ms);
    camera.shoot("dzpk-changed-table");
    leave();
}

void DzpkRegular::stackNextDeal(bool quiet) const
{
    const server::dzpk::Dealer* at = dealer();
    if (!at)
        return;
    const auto taken = std::ranges::count_if(at->seats(), [](const server::Player* held) { return held != nullptr; });
    m_server.decks.stack(quiet ? quietDeal(int(taken)) : strongDeal(int(taken)));
}

void DzpkRegular::tourHand(const Camera& camera, TourHand& seen)
{
    // The streets first, as a hand that is pushed before the flop has none.
    const bool streetsLeft = seen.streets.size() < 3;
    stackNextDeal(streetsLeft);
    if (!m_player.waitUntil(
            [this] {
                keepSeated();
                return isDealtIn();
            },
            handTime)) {
        ADD_FAILURE() << "never dealt in at the hold'em table";
        seen.stuck = true;
        return;
    }
    if (!seen.deal) {
        // The dealer button has moved and the blinds are in; the cards are on their way.
        m_player.wait(1300ms);
        camera.shoot("dzpk-deal");
        seen.deal = true;
    }
    bool sidePot = false;
    const bool ended = m_player.waitUntil(
        [&] {
            if (table()->getGameStatus() == TableStatus::End)
                return true;
            if (const server::dzpk::Hand* hand = dealer()->hand()) {
                sidePot = sidePot || hasSidePot(*hand);
                if (const auto street = hand->street();
                    street != server::dzpk::Street::PreFlop && seen.streets.insert(int(street)).second) {
                    // Swept, laid and, on the flop, turned.
                    m_player.wait(1600ms);
                    camera.shoot(street == server::dzpk::Street::Flop   ? "dzpk-flop"
                                 : street == server::dzpk::Street::Turn ? "dzpk-turn"
                                                                        : "dzpk-river");
                }
            }
            if (m_player.canTap(actionName(ActionButton::Fold))) {
                m_player.wait(300ms);
                if (!seen.actionBar) {
                    camera.shoot("dzpk-action-bar");
                    seen.actionBar = true;
                }
                if (!seen.raise && m_player.canTap(actionName(ActionButton::Raise))) {
                    m_player.tap(actionName(ActionButton::Raise));
                    if (m_player.waitFor("RaiseLayer/touchBg", 1s)) {
                        const Node area = m_player.find("RaiseLayer/touchBg");
                        m_player.drag(area.toScene({60, 5}), area.toScene({60, 300}));
                        m_player.wait(300ms);
                        camera.shoot("dzpk-raise");
                        seen.raise = true;
                    }
                    // A tap beside the slider puts it away.
                    m_player.tapAt({400, 450});
                    m_player.wait(200ms);
                }
                // Once a hand has been shown down and the streets taken, all in at once: two who call it with
                // different stacks make a side pot.
                if (seen.showdown && !streetsLeft && m_player.canTap(actionName(ActionButton::Raise))) {
                    m_player.tap(actionName(ActionButton::Raise));
                    if (m_player.waitFor("RaiseLayer/allin", 1s)) {
                        m_player.tap("RaiseLayer/allin");
                        m_player.tap(actionName(ActionButton::Confirm));
                    }
                    return false;
                }
                for (const ActionButton button : {ActionButton::Check, ActionButton::Call, ActionButton::AllIn}) {
                    if (m_player.canTap(actionName(button))) {
                        m_player.tap(actionName(button));
                        break;
                    }
                }
            } else if (seen.actionBar && !seen.preAction && m_player.canTap("btnPre3")) {
                m_player.tap("btnPre3");
                if (m_player.waitUntil([this] { return table()->isPreOperating(); }, 1s)) {
                    m_player.wait(300ms);
                    camera.shoot("dzpk-pre-action");
                    seen.preAction = true;
                }
            }
            return false;
        },
        handTime, 200ms);
    if (!ended) {
        ADD_FAILURE() << "the hold'em hand never ended";
        seen.stuck = true;
        return;
    }

    const auto inHand = std::ranges::count_if(table()->players(), &PlayerInfo::inHand);
    if (inHand >= 2) {
        // The hands are turned and the last pot is on its way to its winner; with a side pot, that one is paid first,
        // and its chips are caught two thirds of the way to the seat, past the board that the first half crosses.
        constexpr Millis turned = 2600ms, pastTheBoard = 450ms;
        if (sidePot && !seen.sidePot) {
            if (m_player.waitUntil([this] { return m_player.sees("potPayout"); }, 6s, 20ms)) {
                m_player.wait(pastTheBoard);
                camera.shoot("dzpk-side-pot");
                seen.sidePot = true;
            }
        } else if (!seen.showdown) {
            m_player.wait(turned);
            camera.shoot("dzpk-showdown");
            seen.showdown = true;
        }
    }
    expectStacksAsServer();
}

} // namespace quorvel
