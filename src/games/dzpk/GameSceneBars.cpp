// The half of the hold'em table that holds the own player's controls: the action bar on his turn, the pre-action bar
// while another acts, and the raise slider. Which buttons show is decided by Rules.h from the server's numbers.
#include "games/dzpk/GameScene_dzpk.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Size buttonSize{170, 76};

struct Face {
    const char* caption;
    const char* look;
};

// The caption is a key for the texts, not the words on the button. AllIn has none, which
// createOperateBtns takes as the sign to use its fixed title.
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
    // A cancel has no button of its own: it is sent by a second tap on the armed one.
    case PreAction::Cancel:
        break;
    }
    return "";
}

} // namespace

// Packs the numbers that actionBar and preActionBar choose from. The turn is the own one only with
// a seat: without that first test, a watcher's empty seat would equal an empty turn and count as
// his.
BarState GameScene_dzpk::barState() const
{
    return {.own = myselfStatus,
            .table = gameStatus,
            .myTurn = mySeatID && mySeatID == curPlayerId,
            .preActionArmed = isPreOperating(),
            .balanceBet = balanceBet,
            .myBetCount = myBetCount,
            .limits = limits};
}

bool GameScene_dzpk::isPreOperating() const
{
    return m_selectedPreAction.has_value();
}

// Makes each button once, hidden and without a place. updateOperationBtn only places, titles and
// shows them, so it needs this to have run first.
void GameScene_dzpk::createOperateBtns()
{
    Services& services = this->services();
    const auto make = [&](const QString& name, const QString& title, const QString& look) {
        const Button button = m_operateLayer.add<Button>(title, look);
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
        operateBtns[type] = make(QString("btnAction%1").arg(int(type)), title, face.look);
    }
    services.ui.onClick(operateBtns[Fold], [this] { m_processer.sendQipai(); });
    services.ui.onClick(operateBtns[Check], [this] { m_processer.sendCheck(); });
    services.ui.onClick(operateBtns[Call], [this] { m_processer.sendCall(); });
    services.ui.onClick(operateBtns[AllIn], [this] { m_processer.sendAllin(); });
    services.ui.onClick(operateBtns[Raise], [this] { onRaise(); });
    services.ui.onClick(operateBtns[Confirm], [this] { onConfirm(); });

    for (const PreAction type : {PreAction::CheckOrFold, PreAction::Check, PreAction::CallAny}) {
        const Button button = make(QString("btnPre%1").arg(int(type)), services.texts(captionOf(type)), "purple");
        // The armed choice is compared at the tap, not when the button is made. With Check armed,
        // a tap on Check sends Cancel and a tap on CallAny sends CallAny. Nothing changes here:
        // the selection and the looks wait for onSocketPreOperation.
        services.ui.onClick(button, [this, type] {
            m_processer.sendPreOperation(m_selectedPreAction == type ? PreAction::Cancel : type);
        });
        preOperateBtns[type] = button;
    }
}

// Redraws the bar from nothing, so a button of the previous state cannot stay behind. An open
// slider goes too, since its range came from limits that may have changed.
void GameScene_dzpk::updateOperationBtn()
{
    raiseLayer.node().remove();
    for (const auto& [type, button] : operateBtns)
        button.hide();
    for (const auto& [type, button] : preOperateBtns)
        button.hide();

    const BarState state = barState();
    // The slot advances only for a button that shows, so the row has no gaps: Fold, Call and Raise
    // would take places 0, 1 and 2. The order is the one actionBar returns.
    for (int slot = 0; const ActionButton type : actionBar(state)) {
        const Button& button = operateBtns[type];
        button.setPosition(OPERATION_BTN_POS[slot++]);
        button.show();
    }
    // The word and the whole amount to call, with nothing between them.
    operateBtns[ActionButton::Call].setTitle(services().texts("call") + QString::number(limits.turnLessBet));
    for (int slot = 0; const PreAction type : preActionBar(state)) {
        const Button& button = preOperateBtns[type];
        button.setPosition(OPERATION_BTN_POS[slot++]);
        button.show();
    }
}

// Opens the slider from addLessBet up to remainChips and puts Confirm exactly where Raise stood.
// The slider's callback swaps the two back and lets go of the layer.
void GameScene_dzpk::onRaise()
{
    const Button& raise = operateBtns[ActionButton::Raise];
    const Button& confirm = operateBtns[ActionButton::Confirm];
    raise.hide();
    confirm.setPosition(raise.position());
    confirm.show();
    raiseLayer.node().remove();
    raiseLayer = m_choiceLayer.add<RaiseLayer>(services());
    raiseLayer->setSpace(limits.addLessBet, limits.remainChips);
    raiseLayer->setCallBack([this](Chips) {
        operateBtns[ActionButton::Raise].show();
        operateBtns[ActionButton::Confirm].hide();
        raiseLayer = {};
    });
}

void GameScene_dzpk::onConfirm()
{
    // The amount has to be read before the slider is removed. Raise stays hidden after this, until
    // updateOperationBtn draws the bar anew.
    if (raiseLayer)
        submitRaise(raiseLayer->getCount());
    raiseLayer.node().remove();
    operateBtns[ActionButton::Confirm].hide();
}

// The top of the slider is an all-in, not a raise: with 5000 chips left, 5000 goes out as
// sendAllin and 4999 as sendRaise.
void GameScene_dzpk::submitRaise(Chips amount) const
{
    if (amount == limits.remainChips)
        m_processer.sendAllin();
    else
        m_processer.sendRaise(amount);
}

// Three quarters through the own turn: a warning, and the slider's amount goes as it stands.
void GameScene_dzpk::onLateTurn(PlayerBase& seat)
{
    // The call names the seat whose time runs short; only the own one is warned and has an amount
    // to send.
    if (!isSelf(seat.player().uid))
        return;
    seat.warnOfTime();
    if (raiseLayer)
        submitRaise(raiseLayer->getCount());
}

void GameScene_dzpk::onSocketPreOperation(int type)
{
    // The selection is set here alone, from the type received. The range test keeps a number
    // outside the enum from being cast; such a number leaves both the selection and the looks as
    // they were.
    if (type == int(PreAction::Cancel))
        m_selectedPreAction.reset();
    else if (type >= int(PreAction::CheckOrFold) && type <= int(PreAction::CallAny))
        m_selectedPreAction = PreAction(type);
    else
        return;
    // An empty selection equals none of the types, so after a cancel all the buttons turn purple
    // again.
    for (const auto& [each, button] : preOperateBtns)
        button.setLook(m_selectedPreAction == each ? "gold" : "purple");
}

} // namespace quorvel::dzpk
