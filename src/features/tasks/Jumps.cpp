/*
 * Leads from a task to the place where it is done, chosen by parentClass and then, for play tasks,
 * by type and level. Both lists go through jumpTo, which parts them for play tasks, for the
 * calendar's callback and for the "train" and "game" classes, which the task list does not follow.
 * A class that matches no branch opens nothing.
 */
#include "features/tasks/Jumps.h"

#include "routes/Engagement.h"
#include "routes/Lobby.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "services/Services.h"
#include "wire/Commands.h"

#include <QRandomGenerator>

namespace quorvel {
namespace {

// A whole number from low to high, both included.
int between(int low, int high)
{
    // bounded leaves out its upper end, hence the 1 added: between(0, 1) gives 0 or 1.
    return QRandomGenerator::global()->bounded(low, high + 1);
}

void playFromTaskList(Services& services, const QString& type, int level)
{
    // Any type not named here, even an unknown one, still leads to a quick game.
    if (type == "basechips" || type == "playtype")
        services.functions.EnterGameReq(GameID::ZJH, 1, level);
    else if (type == "blindchips")
        services.functions.EnterGameReq(GameID::DZPK, 1, level);
    else
        services.functions.QuickGameReq(GameID::ZJH, 1);
}

void playFromNoviceList(Services& services, const QString& type, int level)
{
    bool isNumber = false;
    const int kind = type.toInt(&isNumber);
    // A type that is no number enters no game.
    if (!isNumber)
        return;
    switch (kind) {
    case 0:
        return services.functions.EnterGameReq(between(0, 1) == 0 ? GameID::ZJH : GameID::Hundred, 1, 1);
    case 1:
        // Level 0 names no particular level, so a quick game is asked for instead.
        return level == 0 ? services.functions.QuickGameReq(GameID::ZJH, 1)
                          : services.functions.EnterGameReq(GameID::ZJH, 1, level);
    case 2:
        return services.functions.EnterGameReq(GameID::ZJH, 2, 1);
    case 3:
        return services.functions.EnterGameReq(GameID::ZJH, 3, 1);
    case 4:
        return services.functions.EnterGameReq(GameID::Hundred, 1, 1);
    case 5:
        // An even draw gives 2 and an odd one 3, equally often.
        return services.functions.EnterGameReq(GameID::ZJH, between(1, 100) % 2 + 2, 1);
    // This case shares the switch with the task numbers 0 to 5, so its value must differ from them
    // or the switch will not compile.
    case GameID::DZPK:
        return level == 0 ? services.functions.QuickGameReq(GameID::DZPK, 1)
                          : services.functions.EnterGameReq(GameID::DZPK, 1, level);
    default:
        // The overlay alone, which removes itself.
        return;
    }
}

} // namespace

void jumpTo(Services& services, JumpFrom from, const Node& lobby, const QString& parentClass, int level,
            const QString& type, const Callback& refreshCb)
{
    const bool fromTasks = from == JumpFrom::TaskList;
    if (parentClass == "play" || parentClass == "useprop")
        services.ui.showEnteringTable();
    // The first match wins: "login" with type "vip" has to be tested before plain "login", which
    // would otherwise open the sign-in.
    if (parentClass == "play")
        fromTasks ? playFromTaskList(services, type, level) : playFromNoviceList(services, type, level);
    else if (parentClass == "useprop")
        services.functions.QuickGameReq(GameID::ZJH, 1);
    else if (parentClass == "pay")
        services.dialogs.showDialog(routes::ShopView);
    else if (parentClass == "login" && type == "vip") {
        // The local record may lag behind a membership bought or lapsed meanwhile: the server knows.
        services.lobby.loginVipAsked.notify();
    } else if (parentClass == "login")
        services.dialogs.showSubDialog(lobby, routes::SignView);
    else if (parentClass == "bankrupt")
        services.dialogs.showDialog(routes::PoChanView);
    else if (parentClass == "monthsign")
        services.dialogs.showSubDialog(lobby, routes::CalendarSignView,
                                       {.refreshCb = fromTasks ? refreshCb : Callback()});
    else if (parentClass == "train" && !fromTasks)
        services.app.enterScene(routes::GuideScene);
    else if (parentClass == "game" && !fromTasks)
        services.dialogs.showDialog(routes::DailyRaceLayer);
}

} // namespace quorvel
