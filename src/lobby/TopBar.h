// The lobby's top bar: the player's head, nick, marks and balances, and the buttons beside them.
#pragma once

#include "base/Json.h"
#include "stage/Node.h"

namespace quorvel {

class HallScene;
struct Services;

class TopBar : public Lifetime {
public:
    TopBar(HallScene& hall, Owner visit);

    // On every entry. The handler lasts beyond the lobby, for the dialogs over a table that ask.
    // On the balance reply.
    void listen();

    void updateName() const;
    void chagneIcon();
    void showSVipHeadMark();
    void showVipTitle() const;
    void showOfferPictures() const;

private:
    void wire();
    void showBalances() const;

    HallScene& m_hall;
    Services& m_services;
    Owner m_visit;
    Node m_headImg;
    Node m_svipHeadMark;
};

} // namespace quorvel
