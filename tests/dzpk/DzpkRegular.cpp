#include "DzpkRegular.h"

#include "games/dzpk/GameScene_dzpk.h"
#include "routes/Scenes.h"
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

bool DzpkRegular::tapFreeSeat()
{
    const server::dzpk::Dealer* at = dealer();
    if (!at || !table())
        return false;
    for (int seat = 0; seat < int(at->seats().size()); ++seat) {
        const QString button = QString("btSit%1").arg(table()->getViewIdBySeatId(Seat{seat}));
        if (!at->seats()[seat] && m_player.canTap(button)) {
            m_player.tap(button);
            return true;
        }
    }
    return false;
}

void DzpkRegular::keepSeated()
{
    // The dialog offers its amount once the balance has come.
    if (m_player.canTap("BuyChipsLayer/Button_sure") && m_player.sees("BuyChipsLayer/Slider_1")) {
        server::Player& account = m_player.account();
        if (const server::dzpk::Dealer* at = dealer(); at && account.money() < at->buyInMax()) {
            m_server.accounts.grant(account, Accounts::startingChips);
            // The dialog reads the balance afresh only when it opens.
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
            << "the chips shown at seat " << shown.seatId->number << ", after hand " << at->handsSettled();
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

void DzpkRegular::leave()
{
    if (!table())
        return;
    m_player.services().dialogs.CloseAllDialog();
    m_player.tap("btnMenu");
    ASSERT_TRUE(m_player.waitFor("MenuLayer/Button_back", 2s));
    m_player.tap("MenuLayer/Button_back");
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.services().isInLobby(); }, 10s))
        << "the hold'em table did not let go";
}

void DzpkRegular::tour(const Camera& camera)
{
    enter();
    if (!table())
        return;
    m_player.wait(2s);
    camera.shootScene("dzpk-watching");
    ASSERT_TRUE(tapFreeSeat());
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.sees("BuyChipsLayer/Slider_1"); }, 2s));
    m_player.wait(500ms);
    camera.shoot("dzpk-buy-in");
    m_player.tap("BuyChipsLayer/Button_sure");
    ASSERT_TRUE(m_player.waitUntil([this] { return table()->mySeat().has_value(); }, 2s));
    m_player.wait(1s);
    if (!isDealtIn())
        camera.shootScene("dzpk-seated");
    leave();
}

} // namespace quorvel
