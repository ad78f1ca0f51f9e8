// The lobby: the screen after sign-in and after every table, from which the player reaches the games and features.
#pragma once

#include "lobby/HallMarquee.h"
#include "lobby/Offers.h"
#include "lobby/RankPanel.h"
#include "lobby/RedPoints.h"
#include "lobby/TopBar.h"
#include "routes/Guide.h"
#include "routes/Lobby.h"
#include "services/Waiting.h"
#include "stage/View.h"

namespace quorvel {

struct Services;

class HallScene final : public Scene {
public:
    explicit HallScene(Services& services);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    Services& services() const { return m_services; }
    // What the lobby and its members ask while the player is here.
    Waiting& request() { return m_request; }
    // Everything of the layout lies below it.
    const Node& widget() const { return m_Widget; }

    void sendInviteActiveTips() { m_offers.sendInviteActiveTips(); }
    void sendInvActRedDotTips() { m_redPoints.sendInvActRedDotTips(); }
    void quickStart();
    void showOfferPictures() const { m_topBar.showOfferPictures(); }

private:
    void initUI();
    void wireGames();
    void wireBottomBar();
    void showMore(bool shown) const;
    void openExchange();
    void backcell();
    void keypadBackFunc();
    void risghtReceiver();
    void initResponse();
    // What the other screens ask of the lobby, heard while it runs.
    void hearCalls();
    void sendJiuji();
    void onReceiverLoginoutSuccess();

    Services& m_services;
    Node m_Widget;
    // What one visit registers: it ends when the lobby is left.
    Lifetime m_visit;
    Waiting m_request{m_services, this};
    TopBar m_topBar;
    RedPoints m_redPoints;
    Offers m_offers;
    HallMarquee m_marquee;
    RankPanel m_rankPanel;
    bool m_takesBackKey = false;
};

} // namespace quorvel
