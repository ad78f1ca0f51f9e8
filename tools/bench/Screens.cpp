/*
 * Drives the running client through its dialogs and its web page, and times what opens. Dialogs
 * are opened by path, with a prepared record where the table has one, and the player is waited on
 * so that the client can work between steps. The web page is found by trying the activities row by
 * row, then compared with a picture taken beforehand until enough of the screen has changed.
 * Failures come back as an empty optional, never as a time.
 */
#include "Screens.h"

#include "../tour/Opening.h"
#include "routes/Scenes.h"
#include "routes/Share.h"
#include "services/Services.h"
#include "ui/WebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quorvel::bench {
namespace {

constexpr Millis settleTime = 1500ms;
constexpr int longestPageWait = 20'000;

bool differ(const QColor& a, const QColor& b)
{
    // The three channel differences are summed: from (10, 10, 10) to (18, 18, 18) gives 24 and
    // still counts as the same, while one step more in any channel differs.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
}

// A page is drawn over the screen: most of a grid of points over it has changed, the close button's corner apart,
// and not all to one colour, as the engine's blank before the page is.
bool isPageDrawn(const QImage& before, const QImage& now)
{
    if (before.size() != now.size())
        return false;
    int points = 0;
    int changed = 0;
    bool blank = true;
    const QColor first = now.pixelColor(now.width() / 10, now.height() / 10);
    for (int y = now.height() / 10; y < now.height(); y += now.height() / 10) {
        // Stopping at eight tenths of the width leaves out the right edge. A picture of 1000 by
        // 500 gives 14 columns and 9 rows, 126 points, of which at least 64 must have changed.
        for (int x = now.width() / 10; x < now.width() * 8 / 10; x += now.width() / 20) {
            ++points;
            changed += differ(before.pixelColor(x, y), now.pixelColor(x, y));
            blank = blank && !differ(first, now.pixelColor(x, y));
        }
    }
    return changed * 2 > points && !blank;
}

// Dialogs that give themselves up at once on an empty record, opened with one such as their callers give.
const std::map<QString, std::function<Weak<Dialog>(DialogManager&)>>& records()
{
    static const std::map<QString, std::function<Weak<Dialog>(DialogManager&)>> table{
        {routes::GameShareLayer.path,
         [](DialogManager& dialogs) {
             return dialogs.showDialog(routes::GameShareLayer,
                                       ShareData{.sharetype = 3,
                                                 .xrowwintime = 3,
                                                 .xrowwin = 900'000,
                                                 .cardtype = 11,
                                                 .cardlist = {Card::of(0, 1), Card::of(1, 1), Card::of(3, 1)},
                                                 .winmoney = 2'400'000});
         }},
    };
    return table;
}

Weak<Dialog> show(DialogManager& dialogs, const QString& path)
{
    const auto record = records().find(path);
    return record == records().end() ? dialogs.showEmpty(path) : record->second(dialogs);
}

} // namespace

void clearOffers(Player& player)
{
    player.wait(1s);
    // Closing one offer may let another come up, so it looks again after each wait, and gives up
    // after six rounds even if a dialog remains.
    for (int step = 0; step < 6 && player.services().dialogs.getDialogCount() > 0; ++step) {
        player.services().dialogs.CleanupAllDialog();
        player.wait(500ms);
    }
}

void openEachDialog(const std::function<Player&()>& restart, const QStringList& leaveOut,
                    const std::function<void(const QString& path, std::optional<double> millis)>& opened)
{
    Player* player = &restart();
    for (const QString& path : player->services().dialogs.boundPaths()) {
        if (leaveOut.contains(path))
            continue;
        // A pointer, not a reference, holds the player, because a restart may hand back another
        // one.
        if (player->hasExited || !player->services().app.isRunning(routes::HallScene))
            player = &restart();
        player->services().dialogs.CleanupAllDialog();
        OpeningTimer opening(*player);
        opening.start();
        // Taken before the wait, as the dialog may close itself during it.
        const bool shown = bool(show(player->services().dialogs, path));
        player->wait(settleTime);
        opened(path, shown && opening.hasOpened() ? std::optional(opening.millis()) : std::nullopt);
    }
    player->services().dialogs.CleanupAllDialog();
}

std::optional<double> openWebActivity(Player& player, const Callback& beforeOpening)
{
    if (!player.canTap("bgTop/btnPnlActivity"))
        return std::nullopt;
    player.tap("bgTop/btnPnlActivity");
    player.wait(settleTime);
    const auto activities = player.find<ListView>("lvActive");
    if (!activities)
        return std::nullopt;
    for (const Node& row : activities.rows()) {
        if (!player.canTap(row))
            continue;
        player.tap(row);
        player.wait(settleTime);
        if (!player.canTap("Image_taskitem"))
            continue;
        // Runs before each activity that can be tapped, as only the tap tells whether it is the
        // web page: with two others ahead of it, this is called three times.
        if (beforeOpening)
            beforeOpening();
        OpeningTimer tapping(player);
        player.tap("Image_taskitem");
        // Any other activity asks the server, and shows its panel in place.
        if (!player.sees("pnlScreen")) {
            player.wait(settleTime);
            continue;
        }
        // Taken with the panel already on show, so that the panel itself does not count as change.
        const QImage before = player.picture();
        Weak<WebView> view;
        // The web view is the panel itself or one of its ancestors. The weak pointer turns null if
        // the view is destroyed while events are handled below, which ends the wait without a
        // time.
        for (Node node = player.find("pnlScreen"); node && !view; node = node.parent())
            view = dynamic_cast<WebView*>(node.view());
        // The page program draws the page, on its own processes and threads, which the game's clock does not drive.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < longestPageWait) {
            QCoreApplication::processEvents();
            // Outside a running event loop, processEvents leaves deleteLater objects alone, so
            // their deletion is sent by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            player.wait();
            if (!view)
                return std::nullopt;
            const QImage page = view->page().picture();
            // Scaled because pictures of unequal size are never taken as drawn.
            if (!page.isNull() && isPageDrawn(before, page.scaled(before.size())))
                return tapping.elapsed();
            QThread::usleep(500);
        }
        // A page that stays undrawn for the whole wait ends the search, and later rows are not
        // tried.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quorvel::bench
