/*
 * Times three baselines that hold next to no content of their own. The two dialog functions bind
 * their path, open the dialog, take the time, and only then clear it and let the player run on, so
 * closing stays out of the figure. The empty dialog is timed by an OpeningTimer, while the list
 * and the scene are timed by a clock read around the calls.
 */
#include "References.h"

#include "../tour/Opening.h"
#include "services/Services.h"
#include "stage/Scrolling.h"

#include <QElapsedTimer>

namespace quorvel::bench {
namespace {

constexpr Route<> emptyDialog{emptyDialogPath};
constexpr Route<> emptyList{"bench.EmptyList"};
constexpr int listRows = 1000;

class EmptyDialog final : public Dialog {
public:
    explicit EmptyDialog(Services& services) : Dialog(services, "BenchEmptyDialog") {}
};

class EmptyList final : public Dialog {
public:
    explicit EmptyList(Services& services) : Dialog(services, "BenchEmptyList")
    {
        find<Template>("cell").hide();
        m_list.setCells(find<Template>("cell"), [](const Node&, int) {});
        m_list.setCount(listRows);
    }

private:
    // Found before the constructor's body runs, which already fills the list.
    CellList m_list = find<CellList>("list");
};

double millisSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

double emptyDialogMillis(Player& player)
{
    DialogManager& dialogs = player.services().dialogs;
    dialogs.bind<EmptyDialog>(emptyDialog, player.services());
    double millis = 0;
    {
        // The scope ends the timer before the dialog is cleared, so the time is copied out first.
        OpeningTimer opening(player);
        opening.start();
        dialogs.showDialog(emptyDialog);
        player.wait(100ms);
        millis = opening.millis();
    }
    dialogs.clearDialog(emptyDialog);
    player.wait();
    return millis;
}

double emptyListMillis(Player& player)
{
    DialogManager& dialogs = player.services().dialogs;
    dialogs.bind<EmptyList>(emptyList, player.services());
    QElapsedTimer timer;
    timer.start();
    dialogs.showDialog(emptyList);
    (void)player.picture();
    const double millis = millisSince(timer);
    dialogs.clearDialog(emptyList);
    player.wait();
    return millis;
}

double emptySceneMillis(Player& player)
{
    QElapsedTimer timer;
    timer.start();
    // Building the scene and its layout counts too, but no picture is drawn.
    const auto scene = View::create<Scene>(player.stage);
    scene->addLayout("Room");
    player.stage.replaceScene(scene);
    return millisSince(timer);
}

} // namespace quorvel::bench
