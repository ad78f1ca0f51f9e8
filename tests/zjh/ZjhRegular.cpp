#include "ZjhRegular.h"

namespace quorvel {

using server::Accounts;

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
          "Button_kanpai", "Button_change", "Panel_ChangeCard/Image_card_1", "Panel_ChangeCard/Image_card_3",
          "Panel_bipai/Button_player1", "Panel_bipai/Button_player5", "Panel_bipai/Panel_bipai_bg"}) {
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
    // A player who has lost everything is stood up; he buys in again and takes the next free seat.
    ASSERT_TRUE(m_player.waitUntil(
        [this] {
            if (!table())
                return false;
            if (table()->table().isZhan()) {
                if (m_player.account().money() < 100'000)
                    m_server.accounts.grant(m_player.account(), Accounts::startingChips);
                for (const char* offer : {"Panel_zhanqi/Button_zhuoxia", "Panel_zhanqi/Button_autosit"}) {
                    if (m_player.canTap(offer))
                        m_player.tap(offer);
                }
            }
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
    m_player.tap("Button_xiala");
    m_player.wait(600ms);
    m_player.tap("Button_back");
    if (m_player.sees("TipsDialogS"))
        m_player.tap("btn21");
    ASSERT_TRUE(m_player.waitUntil([this] { return m_player.services().isInLobby(); }, 5s));
}

void ZjhRegular::tour(const Camera& camera)
{
    join();
    m_player.wait(3s);
    camera.shootScene("zjh-table");
    leave();
}

} // namespace quorvel
