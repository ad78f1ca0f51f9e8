/*
 * Shows the own player's controls and turns taps into the scene's Send calls. The table state
 * lives in the scene and is read afresh on use; this class remembers what is shown and whether the
 * picker is open. The refresh methods pass the state to a rule function and hand its answer to
 * apply(), which sets the bars and the all-in button. The picker changes the depth and touch of
 * seats and cards, so an opened one has to be closed through BiPaiendOnClick().
 */
#include "games/zjh/ActionBar.h"

#include "games/zjh/GameScene_jindian.h"
#include "services/Services.h"
#include "table/ShortAmounts.h"

namespace quorvel::zjh {

namespace {

constexpr std::array levelButtons{"Button_3", "Button_5", "Button_8", "Button_10"};
constexpr QPointF allInAboveBar{908, 134};
constexpr QPointF allInInBar{1000, 43};
constexpr Millis tipTime = 1s;

} // namespace

// Members are initialised in the order of their declaration: m_root has to come before the nodes
// found through it, and m_own before m_raise.
ActionBar::ActionBar(Services& services, GameScene_jindian& scene)
    : Lifetime(scene), m_services(services), m_scene(scene), m_root(scene.layout()),
      m_own(m_root.find("Panel_game_btn")), m_other(m_root.find("Panel_other")),
      m_quanYa(m_root.find<Button>("Button_quanYa")), m_kanpai(m_root.find<Button>("Button_kanpai")),
      m_raisePanel(m_root.find("Panel_game_add")), m_raise(m_own.find<Button>("Button_jiazhu")),
      m_picker(m_root.find("Panel_bipai")), m_pot(m_root.find<Label>("Panel_table_info/Label_zongfen")),
      m_round(m_root.find<Label>("Panel_table_info/Label_lunshu")),
      m_base(m_root.find<Label>("Panel_table_info/Label_beishu"))
{
    m_quanYa.setAnchor(anchor::centre);
    const Animation glow = m_quanYa.add<Animation>("fla_hw_quanya");
    glow.setPosition(87, 44);
    glow.setZOrder(100);
    glow.loop("biaoqian_qy_anniu");
    m_raisePanel.setZOrder(11);
    m_root.find("Image_kanpai_tip").setZOrder(15);
    m_root.find("Image_bipai_tip").setZOrder(15);
    wire();
}

void ActionBar::wire()
{
    const auto onClick = [this](const Node& button, Callback action) {
        m_services.ui.onClick(button, std::move(action));
    };
    // The handlers keep this reference, so table() has to return the same object for the life of
    // the bar. Amounts are worked out at the tap, not here.
    const TableState& table = m_scene.table();
    onClick(m_own.find("Button_qipai"), [this] { m_scene.SendQiPai(); });
    onClick(m_other.find("Button_qipai"), [this] { m_scene.SendQiPai(); });
    onClick(m_own.find("Button_bipai"), [this] { onCompareTapped(); });
    onClick(m_own.find("Button_genzhu"), [this, &table] { m_scene.SendJiaZhu(table.call()); });
    onClick(m_raise, [this] { AddGoldOnClick(); });
    for (int level = 0; const char* name : levelButtons) {
        // `level` is copied, so each button keeps its own index, from 0 for Button_3 to 3 for
        // Button_10.
        onClick(m_raisePanel.find(name), [this, &table, level] {
            AddGoldOnClick(true);
            m_scene.SendJiaZhu(table.raise(level));
        });
        ++level;
    }
    // Both all-in buttons stake the whole own money, this one at the current multiple, m_quanYa at
    // allInMultiple.
    onClick(m_other.find("Button_allin"), [this, &table] {
        m_scene.SendJiaZhu({table.ownMoney(), table.stakes.multiple});
    });
    onClick(m_quanYa, [this, &table] { m_scene.SendJiaZhu({table.ownMoney(), allInMultiple}); });
    onClick(m_kanpai, [this] { onSeeTapped(); });
    // The auto-follow is the scene's state; the box only shows it.
    const CheckBox box = m_other.find<CheckBox>("CheckBox_allGen");
    box.onToggled([this](bool checked) { m_scene.setAllGen(checked); });
    m_other.find("Image_allGen").onTap([this, box] {
        // The box is set from the scene's state afterwards, so it shows what the scene accepted.
        m_scene.setAllGen(!m_scene.table().allGen);
        box.setChecked(m_scene.table().allGen);
    });
    m_picker.find("Panel_bipai_bg").onTap([this] { BiPaiendOnClick(); });
}

void ActionBar::apply(Controls controls)
{
    // Remembered because afterMoneyChange() and afterAllInSwitch() start from what is showing.
    m_shown = controls;
    m_own.setVisible(controls.bar == Bar::OwnTurn);
    const bool other = controls.bar == Bar::Waiting || controls.bar == Bar::ShortStack || controls.bar == Bar::FoldOnly;
    m_other.setVisible(other);
    m_other.find("Image_allGen").setVisible(controls.bar == Bar::Waiting);
    m_other.find("Button_allin").setVisible(controls.bar == Bar::ShortStack);
    m_quanYa.setVisible(controls.allIn != AllInButton::Hidden);
    m_quanYa.setPosition(controls.allIn == AllInButton::InBar ? allInInBar : allInAboveBar);
    // Dimmed but not disabled here: a tap before comparing is allowed must still reach
    // onCompareTapped(), which shows the tip.
    if (controls.bar == Bar::OwnTurn)
        m_own.find<Button>("Button_bipai").setBright(m_scene.table().mayCompare());
}

void ActionBar::SelfBtnStutas()
{
    apply(ownTurnControls(m_scene.table()));
    if (m_shown.bar != Bar::None) {
        if (const int card = m_scene.isShareImage())
            m_scene.ShareSelfTips(card);
    }
}

void ActionBar::OtherBtnStutas()
{
    apply(othersTurnControls(m_scene.table()));
}

void ActionBar::updataButton()
{
    apply(afterMoneyChange(m_shown, m_scene.table()));
}

void ActionBar::setAllBtnVisible(bool visible)
{
    // Passing true brings no bar back; that is left to the next refresh. Panel_zhanqi is set
    // either way.
    if (!visible)
        apply({});
    m_root.find("Panel_zhanqi").setVisible(m_scene.table().isZhan() && !m_scene.table().changetable);
}

void ActionBar::showAllCustody()
{
    apply(afterAllInSwitch(m_shown, m_scene.table()));
}

void ActionBar::KaiPaiBtnStutas(bool show)
{
    // Three outcomes: hidden, shown, or visible at opacity 0. The rule is consulted only when the
    // button is offered and maySee() agrees.
    const SeeButton see = show && m_scene.maySee() ? seeButtonWhenOffered(m_scene.table()) : SeeButton::Hidden;
    m_kanpai.setVisible(see != SeeButton::Hidden);
    m_kanpai.setOpacity(see == SeeButton::Shown ? 255 : 0);
}

void ActionBar::onSeeTapped()
{
    const TableState& table = m_scene.table();
    if (table.isPastBlindRounds() && !table.noSeeQuanYa) {
        m_scene.SendKanPan();
        // Hidden at once so that a second tap does not send the request again.
        m_kanpai.hide();
        return;
    }
    // noSeeQuanYa comes first: while it is set, naming a round to wait for would mislead.
    // Otherwise a menpaiRound of 2 names round 3.
    if (table.noSeeQuanYa)
        showTip(m_root.find("Image_kanpai_tip"), m_services.texts("not_allow_see_card"), {610, 60});
    else
        showTip(m_root.find("Image_kanpai_tip"),
                m_services.texts("zjh_see_cards") + QString::number(table.limits.menpaiRound + 1) +
                    m_services.texts("zjh_rounds"),
                {510, 60});
}

void ActionBar::onCompareTapped()
{
    const TableState& table = m_scene.table();
    if (table.mayCompare())
        return BipaiOnClick();
    showTip(m_root.find("Image_bipai_tip"),
            m_services.texts("zjh_show_cards") + QString::number(table.limits.bipaiRound) +
                m_services.texts("zjh_rounds"),
            {500, 60});
}

void ActionBar::showTip(const Node& tip, const QString& text, Size size) const
{
    tip.find<Label>("Label_tip").setText(text);
    tip.setSize(size);
    tip.show();
    // Drops the hide still pending from an earlier tap, which would cut this tip short.
    tip.stopAllActions();
    tip.after(tipTime, [tip] { tip.hide(); });
}

void ActionBar::AddGoldOnClick(bool close)
{
    if (close || m_raisePanel.isVisible()) {
        m_raisePanel.hide();
        return;
    }
    m_raisePanel.show();
    // Spent levels count from the lowest: 2 disables Button_3 and Button_5. The count must not
    // pass four, the size of levelButtons. Opening the panel lights no level again; enableRaise()
    // does that.
    const int spent = m_scene.table().stakes.spentLevels();
    for (int level = 0; level < spent; ++level) {
        const Button button = m_raisePanel.find<Button>(levelButtons[level]);
        button.setBright(false);
        button.setEnabled(false);
    }
}

void ActionBar::disableRaise() const
{
    m_raise.setBright(false);
    m_raise.setEnabled(false);
}

void ActionBar::enableRaise() const
{
    // The names repeat levelButtons, so a change there has to be made here too.
    for (const Button& button : {m_raise, m_raisePanel.find<Button>("Button_3"), m_raisePanel.find<Button>("Button_5"),
                                 m_raisePanel.find<Button>("Button_8"), m_raisePanel.find<Button>("Button_10")}) {
        button.setBright(true);
        button.setEnabled(true);
    }
}

void ActionBar::BipaiOnClick()
{
    const TableState& table = m_scene.table();
    // A sole entry is compared with at once, so getPlaying() has to leave out the own player.
    const std::vector<Seat> playing = table.getPlaying();
    if (playing.size() == 1) {
        m_scene.SendBiPai(playing.front());
        return;
    }
    if (playing.empty())
        return;
    // Depths while picking: the picker at 5, the cards at 9, seats still in hand at 10. Other
    // seats are not raised.
    m_picking = true;
    m_picker.show();
    m_picker.setZOrder(5);
    m_scene.cards().layer().setZOrder(9);
    for (const int view : allViews) {
        const PlayerInfo* player = table.playerAtView(view);
        // The own seat rises with the targets, above the picker's shade.
        const bool inHand = player && player->inHand();
        const bool target = inHand && player->uid != table.uid;
        if (inHand) {
            m_scene.seatAt(view)->setZOrder(10);
            // The raised seats lie over the picker's buttons, so their own touch stays off until
            // BiPaiendOnClick() restores it.
            m_scene.seatAt(view)->setTouchNode(false);
        }
        if (view == TableState::bottomView)
            continue;
        const Node button = m_picker.find(QString("Button_player%1").arg(view));
        button.setVisible(target);
        const Node arrow = button.find("Image_tt");
        // Stopped first so that a reopened picker does not run two swings on one arrow.
        arrow.stopAllActions();
        if (!target)
            continue;
        const double side = view >= 4 ? -5 : 5;
        arrow.run(repeatForever(sequence(moveBy(200ms, {side, 0}), moveBy(200ms, {-side, 0}))));
        // Copied because the player's record may have changed or gone by the time of the tap.
        const Seat seat = *player->seatId;
        button.onTap([this, seat] {
            BiPaiendOnClick();
            m_scene.SendBiPai(seat);
        });
    }
}

void ActionBar::BiPaiendOnClick()
{
    m_picking = false;
    m_picker.hide();
    for (const int view : allViews) {
        // Fixed depths are put back, 3 for the seats and 2 for the cards, not remembered ones, so
        // they have to match those used outside picking.
        m_scene.seatAt(view)->setZOrder(3);
        m_scene.seatAt(view)->setTouchNode(true);
        if (view != TableState::bottomView)
            m_picker.find(QString("Button_player%1/Image_tt").arg(view)).stopAllActions();
    }
    m_scene.cards().layer().setZOrder(2);
}

void ActionBar::removeTarget(int view) const
{
    // A closed picker needs no change, since BipaiOnClick() sets the visibility of the targets on
    // opening.
    if (m_picking && view != TableState::bottomView)
        m_picker.find(QString("Button_player%1").arg(view)).hide();
}

void ActionBar::setBtnEnable(bool enabled) const
{
    // Fold exists on both bars, so both copies are switched.
    for (const Node& button : {m_own.find("Button_qipai"), m_other.find("Button_qipai"), m_own.find("Button_bipai")})
        button.setEnabled(enabled);
}

void ActionBar::untickAutoFollow() const
{
    m_other.find<CheckBox>("CheckBox_allGen").setChecked(false);
}

void ActionBar::UpdateText() const
{
    const TableState& table = m_scene.table();
    // A round past the limit is shown as the limit: 21 of 20 reads 20/20.
    const int shown = std::min(table.round, table.limits.maxRound);
    m_round.setText(m_services.config.language == Language::English
                        ? m_services.texts("zjh_rounds_num", shown, table.limits.maxRound)
                        : QString("%1/%2").arg(shown).arg(table.limits.maxRound));
    // 999'999'999 is still written in full; the short form starts at 1'000'000'000.
    m_pot.setText(table.betTotal >= 1'000'000'000 ? m_services.formats.getStringGold(table.betTotal)
                                                  : m_services.formats.number_format(table.betTotal));
}

void ActionBar::setBeishuText() const
{
    const Stakes& stakes = m_scene.table().stakes;
    m_base.setText(m_services.formats.getStringGold(stakes.base) + "/" +
                   m_services.formats.getStringGold(stakes.cap()));
}

QString ActionBar::shortAmount(Chips amount) const
{
    return m_services.config.language == Language::English ? m_services.formats.getStringGold(amount, 1)
                                                           : getFen(amount);
}

void ActionBar::setGenzhuText() const
{
    // Taken from the same call() that a tap sends, so label and bet agree as long as this runs
    // again when the stakes change.
    m_own.find<Button>("Button_genzhu").setDetail(shortAmount(m_scene.table().call().amount));
}

void ActionBar::setJiaZhuText() const
{
    m_raisePanel.setZOrder(11);
    for (int level = 0; const char* name : levelButtons) {
        m_raisePanel.find<Button>(name).setTitle(shortAmount(m_scene.table().raise(level).amount));
        ++level;
    }
}

} // namespace quorvel::zjh
