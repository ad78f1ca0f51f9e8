#include "ZjhRegular.h"

#include <set>

namespace quorvel {

using server::Accounts;

namespace {

// The tour's next deal: three of a kind to each of the five seats, so that the bots stay in and the player has more
// than one of them to compare with, in every variant.
std::vector<Card> strongDeal()
{
    constexpr int spades = 3, hearts = 2, diamonds = 0;
    std::vector<Card> cards;
    for (int seat = 0; seat < 5; ++seat) {
        const int rank = seat == 0 ? 1 : 14 - seat;
        for (const int suit : {spades, hearts, diamonds})
            cards.push_back(Card::of(suit, rank));
    }
    return cards;
}

} // namespace

zjh::GameScene_jindian* ZjhRegular::table() const
{
    return dynamic_cast<zjh::GameScene_jindian*>(m_player.services().stage.runningScene().get());
}

void ZjhRegular::join()
{
    ASSERT_TRUE(m_player.enterTable(3001, m_subGameId, 1));
}

bool ZjhRegular::tapSomething(std::mt19937& random)
{
    QStringList offered;
    for (const char* path :
         {"Panel_game_btn/Button_qipai", "Panel_game_btn/Button_bipai", "Panel_game_btn/Button_genzhu",
          "Panel_game_btn/Button_jiazhu", "Panel_game_add/Button_3", "Panel_game_add/Button_5",
          "Panel_game_add/Button_8", "Panel_game_add/Button_10", "Panel_other/Button_allin", "Button_quanYa",
          "Button_kanpai", "Button_change/Panel_change", "Panel_ChangeCard/Image_card_1",
          "Panel_ChangeCard/Image_card_3", "Panel_bipai/Button_player1", "Panel_bipai/Button_player5",
          "Panel_bipai/Panel_bipai_bg"}) {
        if (m_player.canTap(path))
            offered << path;
    }
    // Folding at once would make short hands; the others come more often.
    if (offered.size() > 1 && std::uniform_int_distribution(0, 5)(random) > 0)
        offered.removeAll("Panel_game_btn/Button_qipai");
    if (offered.isEmpty())
        return false;
    m_player.tap(offered[std::uniform_int_distribution<int>(0, offered.size() - 1)(random)]);
    return true;
}

void ZjhRegular::playHand(std::mt19937& random)
{
    // A hand that is on show when we come has begun without us.
    ASSERT_TRUE(m_player.waitUntil(
        [this] {
            if (!table())
                return false;
            sitDown();
            return table()->table().status == zjh::Status::Playing;
        },
        5min))
        << m_player.texts().join(" | ").toStdString();
    ASSERT_TRUE(m_player.waitUntil(
        [&] {
            if (table()->table().isOver)
                return true;
            if (table()->table().isOwnTurn() && !table()->isAnimatingCompare() && !table()->cards().isDealing())
                tapSomething(random);
            return false;
        },
        10min, 300ms));
    // The last winner's chips are counted 2 s into the settlement.
    m_player.wait(2100ms);
    ASSERT_EQ(table()->table().ownMoney(), m_player.account().money());
}

void ZjhRegular::leave()
{
    // A compare picker that was open when the hand ended covers the menu; a tap on its shade puts it away.
    if (m_player.canTap("Panel_bipai/Panel_bipai_bg"))
        m_player.tap("Panel_bipai/Panel_bipai_bg");
    // So does the share prompt of a big win, until the next hand or its close button.
    for (const char* close : {"pnlType/btnClose", "pnlStreak/btnClose"}) {
        if (m_player.canTap(close))
            m_player.tap(close);
    }
    m_player.tap("Button_xiala");
    m_player.wait(600ms);
    m_player.tap("Button_back");
    if (m_player.sees("TipsDialogS"))
        m_player.tap("btn21");
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.services().isInLobby(); }, 5s));
}

void ZjhRegular::sitDown()
{
    if (!table()->table().isZhan())
        return;
    if (m_player.account().money() < 100'000)
        m_server.accounts.grant(m_player.account(), Accounts::startingChips);
    // A regular who went broke turns the chip offer and the relief down, as a person would.
    for (const char* close : {"QuickView/btnClose", "PaoChanView/btnClose"}) {
        if (m_player.canTap(close))
            m_player.tap(close);
    }
    for (const char* offer : {"Panel_zhanqi/Button_zhuoxia", "Panel_zhanqi/Button_autosit"}) {
        if (m_player.canTap(offer))
            m_player.tap(offer);
    }
}

void ZjhRegular::tour(const Camera& camera)
{
    const QString name = std::array{"zjh", "zjh-exchange", "zjh-wild"}[m_subGameId - 1];
    join();
    m_player.wait(3s);
    camera.shoot(name + "-joined");

    // Hand after hand, each moment is taken the first time it comes: the player sees, raises, offers an exchange
    // and compares where the table lets him.
    std::set<QString> taken;
    const auto take = [&](const QString& moment, Millis after = 600ms) {
        if (!taken.insert(moment).second)
            return false;
        m_player.wait(after);
        camera.shoot(name + u'-' + moment);
        return true;
    };
    const auto tapIfOffered = [&](const char* path) {
        if (!m_player.canTap(path))
            return false;
        m_player.tap(path);
        return true;
    };
    const QStringList moments{"deal", "turn", "seen", "raise", "compare-pick", "compare", "settlement"};
    const size_t wanted = moments.size() + (m_subGameId == 2);
    for (int hand = 0; hand < 8 && taken.size() < wanted; ++hand) {
        m_server.decks.stack(strongDeal());
        if (!m_player.waitUntil(
                [this] {
                    if (!table())
                        return false;
                    sitDown();
                    return table()->table().status == zjh::Status::Playing && !table()->table().isZhan();
                },
                2min))
            break;
        if (table()->cards().isDealing())
            take("deal", 300ms);
        const bool settled = m_player.waitUntil(
            [&] {
                if (table()->table().isOver)
                    return true;
                if (!table()->table().isOwnTurn() || table()->isAnimatingCompare() || table()->cards().isDealing())
                    return false;
                take("turn", 300ms);
                if (m_subGameId == 2 && !taken.contains("exchange") && tapIfOffered("Button_change/Panel_change")) {
                    take("exchange");
                    tapIfOffered("Panel_ChangeCard/Image_card_1");
                    return false;
                }
                if (tapIfOffered("Button_kanpai")) {
                    take("seen", 900ms);
                    return false;
                }
                if (!taken.contains("raise") && tapIfOffered("Panel_game_btn/Button_jiazhu")) {
                    take("raise", 400ms);
                    if (!tapIfOffered("Panel_game_add/Button_3"))
                        tapIfOffered("Panel_game_btn/Button_genzhu");
                    return false;
                }
                // An exchange is offered from the next turn after seeing: until it has been taken, the player calls.
                const bool exchanging = m_subGameId == 2 && !taken.contains("exchange");
                // Before its round the compare button only tells when it may be used: the player calls instead.
                if (!exchanging && table()->table().mayCompare() && tapIfOffered("Panel_game_btn/Button_bipai")) {
                    if (m_player.sees("Panel_bipai")) {
                        take("compare-pick", 400ms);
                        for (const char* other : {"Panel_bipai/Button_player1", "Panel_bipai/Button_player2",
                                                  "Panel_bipai/Button_player4", "Panel_bipai/Button_player5"}) {
                            if (tapIfOffered(other))
                                break;
                        }
                    }
                    (void)m_player.waitUntil([this] { return table()->isAnimatingCompare(); }, 3s);
                    take("compare", 1200ms);
                    return false;
                }
                tapIfOffered("Panel_game_btn/Button_genzhu");
                return false;
            },
            5min, 300ms);
        if (!settled)
            break;
        take("settlement", 1500ms);
        m_player.wait(2s);
    }
    for (const QString& moment : moments)
        EXPECT_TRUE(taken.contains(moment)) << qPrintable(name + u'-' + moment) << " was never pictured";
    if (m_subGameId == 2) {
        EXPECT_TRUE(taken.contains("exchange")) << "the card exchange was never pictured";
    }
    leave();
}

} // namespace quorvel
