#include "driver/HundredsRegular.h"

#include "games/hundreds/GameScene.h"
#include "routes/Scenes.h"
#include "server/hundreds/Terms.h"

namespace quorvel {
namespace {

constexpr Chips stake = 5'000'000;
// A whole hand, from one deal to the next, is under a minute.
constexpr Millis handTime = 70s;

} // namespace

hundreds::GameScene* HundredsRegular::table() const
{
    return m_player.stage.runningScene().as<hundreds::GameScene>().get();
}

void HundredsRegular::join()
{
    server::Player& account = m_player.account();
    if (account.money() < stake)
        m_server.accounts.setMoney(account, stake);
    // Until the lobby is bound, the table that was left stays on screen until the new one replaces it.
    const Node left = m_player.stage.runningScene().node();
    ASSERT_TRUE(m_player.enterTable(server::hundreds::terms::gameId, 1, 1));
    ASSERT_TRUE(m_player.waitUntil(
        [&] { return table() && table()->hasJoined() && m_player.stage.runningScene().node() != left; }, 5s));
}

bool HundredsRegular::waitUntilPlaying()
{
    return m_player.waitUntil([this] { return m_player.canTap("area1"); }, handTime);
}

bool HundredsRegular::waitForNextRound()
{
    return m_player.waitUntil([this] { return m_player.sees("nextRound"); }, handTime);
}

void HundredsRegular::bet(std::mt19937& random, int count)
{
    for (int i = 0; i < count && m_player.canTap("area1"); ++i) {
        std::vector<QString> chips;
        for (int chip = 1; chip <= 5; ++chip) {
            if (const QString name = "btnChip" + QString::number(chip); m_player.canTap(name))
                chips.push_back(name);
        }
        if (chips.empty())
            return;
        m_player.tap(chips[random() % chips.size()]);
        m_player.tap("area" + QString::number(1 + random() % 4));
        m_player.wait(300ms);
    }
}

void HundredsRegular::playHand(std::mt19937& random)
{
    ASSERT_TRUE(waitUntilPlaying()) << "the Hundreds table never took bets";
    bet(random, int(random() % 4));
    ASSERT_TRUE(waitForNextRound()) << "the Hundreds hand was never settled";
    ASSERT_TRUE(table());
    EXPECT_EQ(table()->getSelfInfo().money, m_player.account().money()) << "after a Hundreds hand";
}

void HundredsRegular::leave()
{
    if (!table())
        return;
    m_player.tap("btnMenu");
    m_player.wait(500ms);
    const qsizetype before = m_player.opened.size();
    m_player.tap("btnLeave");
    // Until the lobby is bound, asking for it is as far as leaving goes.
    EXPECT_TRUE(m_player.waitUntil(
        [&] {
            return !m_player.services().isAtTable() || m_player.opened.mid(before).contains(routes::HallScene.path);
        },
        10s))
        << "the Hundreds table did not let go";
}

void HundredsRegular::tour(const Camera& camera)
{
    join();
    if (!table())
        return;
    camera.shoot("hundreds-joined");
    ASSERT_TRUE(waitUntilPlaying());
    m_player.wait(1s);
    std::mt19937 random(1);
    bet(random, 6);
    m_player.wait(3s);
    camera.shoot("hundreds-betting");
    // The cards are dealt when the betting closes, then turned area by area.
    ASSERT_TRUE(m_player.waitUntil([this] { return !m_player.canTap("area1"); }, handTime));
    m_player.wait(4s);
    camera.shoot("hundreds-cards");
    // Settled once the last area's hand is turned and named, with the results on the areas.
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.sees("imgType4"); }, handTime));
    m_player.wait(500ms);
    camera.shoot("hundreds-settlement");
    ASSERT_TRUE(waitForNextRound());
    camera.shoot("hundreds-next");
    shootChat(camera, "hundreds-chat");
    leave();
}

} // namespace quorvel
