/*
 * Creates the player's action and pre-action buttons once and afterwards only moves, shows and
 * recolours them. Setters store the server's numbers, state() joins them with what the seats know,
 * and updateOperationBtn() lays out the buttons that the rules pick from that snapshot, so it has
 * to run after the numbers change. Taps go out through the processer. The raise slider is made
 * anew for each raise and held weakly, and its presence tells whether an amount is being chosen.
 */
#include "games/dzpk/Bars.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Size buttonSize{170, 76};
constexpr double pressedGrowth = 1.05;

struct Face {
    const char* caption;
    const char* look;
};

Face faceOf(ActionButton button)
{
    switch (button) {
    case ActionButton::Fold:
        return {"fold", "red"};
    case ActionButton::Check:
        return {"check", "blue"};
    case ActionButton::Call:
        return {"call", "green"};
    case ActionButton::AllIn:
        // Without a caption the button gets the fixed title "ALLIN" instead of a localised text.
        return {nullptr, "purple"};
    case ActionButton::Raise:
        return {"bet", "gold"};
    case ActionButton::Confirm:
        return {"confirm", "gold"};
    }
    return {};
}

const char* captionOf(PreAction type)
{
    switch (type) {
    case PreAction::CheckOrFold:
        return "check_or_fold";
    case PreAction::Check:
        return "check";
    case PreAction::CallAny:
        return "call_any";
    case PreAction::Cancel:
        break;
    }
    return "";
}

} // namespace

// An empty callback is allowed: the click still sounds. The listener keeps a reference to `ui`,
// which must therefore outlive the button.
void onGrowingClick(const UiMgr& ui, const Node& button, Callback callback)
{
    button.setTouchEnabled(true);
    UiMgr::addTouchEventListenerCCS(button, {.beganCall = [](const Node& pressed) { pressed.setScale(pressedGrowth); },
                                             .endedCall =
                                                 [&ui, callback = std::move(callback)](const Node&) {
                                                     ui.playClick();
                                                     if (callback)
                                                         callback();
                                                 }});
}

Bars::Bars(Services& services, const Seats& seats, const DataProcessMgrDZPK& processer, const Node& operate,
           const Node& choice)
    : Lifetime(operate.owner()), m_services(services), m_seats(seats), m_processer(processer), m_operate(operate),
      m_choice(choice)
{
    createOperateBtns();
}

void Bars::newRound()
{
    m_balanceBet = 0;
    m_myBetCount = 0;
}

// A snapshot taken afresh on each call, so the rules judge the seats and the stored bets as they
// stand together at that moment.
BarState Bars::state() const
{
    return {.own = m_seats.own(),
            .table = m_seats.status(),
            .myTurn = m_seats.isMyTurn(),
            .preActionArmed = isPreOperating(),
            .balanceBet = m_balanceBet,
            .myBetCount = m_myBetCount,
            .limits = m_limits};
}

void Bars::createOperateBtns()
{
    Services& services = m_services;
    const auto make = [&](const QString& name, const QString& title, const QString& look) {
        const Button button = m_operate.add<Button>(title, look);
        button.setName(name);
        button.setSize(buttonSize);
        button.setAnchor(anchor::centre);
        button.setFontSize(28);
        button.hide();
        return button;
    };
    using enum ActionButton;
    for (const ActionButton type : {Fold, Check, Call, AllIn, Raise, Confirm}) {
        const Face face = faceOf(type);
        const QString title = face.caption ? services.texts(face.caption) : QString("ALLIN");
        m_actions[type] = make(QString("btnAction%1").arg(int(type)), title, face.look);
    }
    onGrowingClick(services.ui, m_actions[Fold], [this] { m_processer.sendQipai(); });
    onGrowingClick(services.ui, m_actions[Check], [this] { m_processer.sendCheck(); });
    onGrowingClick(services.ui, m_actions[Call], [this] { m_processer.sendCall(); });
    onGrowingClick(services.ui, m_actions[AllIn], [this] { m_processer.sendAllin(); });
    onGrowingClick(services.ui, m_actions[Raise], [this] { onRaise(); });
    onGrowingClick(services.ui, m_actions[Confirm], [this] { onConfirm(); });

    for (const PreAction type : {PreAction::CheckOrFold, PreAction::Check, PreAction::CallAny}) {
        const Button button = make(QString("btnPre%1").arg(int(type)), services.texts(captionOf(type)), "purple");
        // Tapping the pre-action already in force sends Cancel, and another one replaces it. The
        // selection and the colours do not change here but in onSocketPreOperation(), once the
        // server's word arrives.
        services.ui.onClick(
            button, [this, type] { m_processer.sendPreOperation(m_selected == type ? PreAction::Cancel : type); });
        m_preActions[type] = button;
    }
}

void Bars::updateOperationBtn()
{
    // An update drops an amount still being chosen: the slider goes and nothing is sent.
    m_raiseLayer.node().remove();
    for (const auto& [type, button] : m_actions)
        button.hide();
    for (const auto& [type, button] : m_preActions)
        button.hide();

    const BarState now = state();
    // Slots are handed out in the order the rules list the buttons, so the bar has no gaps. The
    // pre-action loop also starts at slot 0, so both bars use the same positions and the rules
    // should fill only one of them at a time.
    for (int slot = 0; const ActionButton type : actionBar(now)) {
        const Button& button = m_actions[type];
        button.setPosition(OPERATION_BTN_POS[slot++]);
        button.show();
    }
    // The word and the whole amount to call, with nothing between them.
    m_actions[ActionButton::Call].setTitle(m_services.texts("call") + QString::number(m_limits.turnLessBet));
    for (int slot = 0; const PreAction type : preActionBar(now)) {
        const Button& button = m_preActions[type];
        button.setPosition(OPERATION_BTN_POS[slot++]);
        button.show();
    }
}

void Bars::onRaise()
{
    const Button& raise = m_actions[ActionButton::Raise];
    const Button& confirm = m_actions[ActionButton::Confirm];
    raise.hide();
    // Confirm takes the place that the last layout gave to Raise, which is not a fixed slot.
    confirm.setPosition(raise.position());
    confirm.show();
    m_raiseLayer.node().remove();
    m_raiseLayer = m_choice.add<RaiseLayer>(m_services);
    m_raiseLayer->setSpace(m_limits.addLessBet, m_limits.remainChips);
    // The slider's own callback only puts Raise back and lets go of the slider; the amount it
    // passes is ignored. Sending is left to onConfirm() and onLateTurn().
    m_raiseLayer->setCallBack([this](Chips) {
        m_actions[ActionButton::Raise].show();
        m_actions[ActionButton::Confirm].hide();
        m_raiseLayer = {};
    });
}

void Bars::onConfirm()
{
    // The amount has to be read before the slider is removed.
    if (m_raiseLayer)
        submitRaise(m_raiseLayer->getCount());
    m_raiseLayer.node().remove();
    m_actions[ActionButton::Confirm].hide();
}

void Bars::submitRaise(Chips amount) const
{
    // With 500 chips left, an amount of 500 goes out as an all-in and 499 as a raise.
    if (amount == m_limits.remainChips)
        m_processer.sendAllin();
    else
        m_processer.sendRaise(amount);
}

void Bars::onLateTurn(PlayerBase& seat) const
{
    // Other players' seats are ignored, so only the own turn can warn or send a raise.
    if (!m_seats.isSelf(seat.player().uid))
        return;
    seat.warnOfTime();
    if (m_raiseLayer)
        submitRaise(m_raiseLayer->getCount());
}

void Bars::onSocketPreOperation(int type)
{
    if (type == int(PreAction::Cancel))
        m_selected.reset();
    else if (type >= int(PreAction::CheckOrFold) && type <= int(PreAction::CallAny))
        m_selected = PreAction(type);
    else
        return;
    // With nothing selected the comparison fails for each button, so all of them turn purple.
    for (const auto& [each, button] : m_preActions)
        button.setLook(m_selected == each ? "gold" : "purple");
}

void Bars::clear()
{
    // Only the amount to call is reset among the limits, and the bets of the round are left to
    // newRound(). The visible buttons stay as they are until the next updateOperationBtn().
    m_limits.turnLessBet = 0;
    m_selected.reset();
    for (const auto& [type, button] : m_preActions)
        button.setLook("purple");
}

} // namespace quorvel::dzpk
