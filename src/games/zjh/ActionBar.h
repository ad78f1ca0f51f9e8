// The own controls at the three-card table: the two bars, the all-in and see buttons, the raise panel, the compare
// picker and the labels of base, round and pot. Which of them show is decided by the rules of BarRules.h.
#pragma once

#include "games/zjh/BarRules.h"
#include "stage/Widgets.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

class GameScene_jindian;

class ActionBar : public Lifetime {
public:
    ActionBar(Services& services, GameScene_jindian& scene);

    void SelfBtnStutas();
    void OtherBtnStutas();
    // Money has changed: on the own turn a short stack leaves only fold and all-in.
    void updataButton();
    void setAllBtnVisible(bool visible);
    void KaiPaiBtnStutas(bool show);
    void showAllCustody();
    const Controls& shown() const { return m_shown; }

    // Toggles the raise panel, or closes it.
    void AddGoldOnClick(bool close = false);
    // Once the multiple has reached the top raise.
    void disableRaise() const;
    void enableRaise() const;
    void BipaiOnClick();
    void BiPaiendOnClick();
    bool isPicking() const { return m_picking; }
    // The target of a player who is out leaves an open picker.
    void removeTarget(int view) const;
    // Fold and compare, during an exchange.
    void setBtnEnable(bool enabled) const;
    void untickAutoFollow() const;

    void UpdateText() const;
    void setBeishuText() const;
    void setGenzhuText() const;
    void setJiaZhuText() const;

private:
    void wire();
    void apply(Controls controls);
    void onSeeTapped();
    void onCompareTapped();
    void showTip(const Node& tip, const QString& text, Size size) const;
    // As the call and raise buttons write it in the player's language.
    QString shortAmount(Chips amount) const;

    Services& m_services;
    GameScene_jindian& m_scene;
    Node m_root;
    Node m_own;
    Node m_other;
    Button m_quanYa;
    Button m_kanpai;
    Node m_raisePanel;
    Button m_raise;
    Node m_picker;
    Label m_pot;
    Label m_round;
    Label m_base;
    Controls m_shown;
    bool m_picking = false;
};

} // namespace quorvel::zjh
