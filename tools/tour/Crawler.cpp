#include "Crawler.h"

#include "Opening.h"
#include "Regulars.h"

#include "services/Services.h"
#include "stage/Inspection.h"

namespace quorvel {
namespace {

// Stands for the back key among the buttons of a place.
const QString backKey = "<back>";
constexpr int deepest = 3;
constexpr Millis settleTime = 1500ms;

bool isBelow(const Node& node, const Node& root)
{
    for (Node at = node; at; at = at.parent()) {
        if (at == root)
            return true;
    }
    return false;
}

} // namespace

QString Crawler::pathOf(const Node& node)
{
    QStringList names;
    for (Node at = node; at; at = at.parent()) {
        if (!at.name().isEmpty())
            names.prepend(at.name());
    }
    return names.join(u'/');
}

std::vector<QString> Crawler::buttons(const Place& place) const
{
    Node root;
    if (!place.dialog.isEmpty()) {
        const auto dialog = m_player->services().dialogs.getDialog(place.dialog);
        if (!dialog)
            return {};
        root = Node(*dialog);
    }
    std::vector<std::pair<double, QString>> found;
    std::set<QString> seen;
    for (const Node& node : touchablesInSight(m_player->stage)) {
        if (node.name().isEmpty() || (root && !isBelow(node, root)) || !m_player->canTap(node))
            continue;
        // A row of a list is tried once: its twins lie below it and are found again by the same path.
        if (const QString path = pathOf(node); seen.insert(path).second) {
            const Rect bounds = node.boundsInScene();
            found.emplace_back(bounds.width() * bounds.height(), path);
        }
    }
    // Small ones first: a mask that closes a panel is as large as the screen, and the panel's own buttons come
    // before it.
    std::ranges::stable_sort(found, {}, &std::pair<double, QString>::first);
    std::vector<QString> paths;
    for (auto& [area, path] : found)
        paths.push_back(std::move(path));
    paths.push_back(backKey);
    return paths;
}

bool Crawler::isStillThere(const Place& place) const
{
    if (m_player->hasExited)
        return false;
    return place.dialog.isEmpty() || m_player->services().dialogs.getDialog(place.dialog).get() != nullptr;
}

QString sceneOf(Player& player)
{
    const QStringList scenes = player.services().app.boundPaths();
    const auto path = std::ranges::find_if(player.opened.crbegin(), player.opened.crend(),
                                           [&](const QString& opened) { return scenes.contains(opened); });
    return path == player.opened.crend() ? QString() : *path;
}

Player& Crawler::reach(const Place& place)
{
    m_player = &m_hooks.restart();
    place.reach(*m_player);
    m_player->wait(settleTime);
    return *m_player;
}

void Crawler::crawl(const Place& place, int depth)
{
    m_places.push_back(place);
    reach(place);
    if (m_hooks.arrived) {
        m_hooks.arrived(*m_player, place);
        reach(place);
    }
    std::set<QString> tried;
    while (m_taps < m_mostTaps && !::testing::Test::HasFatalFailure()) {
        if (!isStillThere(place))
            reach(place);
        std::vector<QString> left = buttons(place);
        std::erase_if(left, [&](const QString& path) { return tried.contains(path); });
        if (left.empty())
            return;

        const QString button = left.front();
        tried.insert(button);
        ++m_taps;
        Player& player = *m_player;
        const qsizetype before = player.opened.size();
        const Node scene = player.stage.runningScene().node();
        // From the tap to the moment its dialog is built and has what it asked for; pictures come when the network
        // lets them.
        const OpeningTimer opening(player);
        if (button == backKey)
            player.pressBack();
        else if (player.canTap(button))
            player.tap(button);
        else
            continue;
        player.wait(settleTime);

        const QStringList bound = player.services().dialogs.boundPaths();
        const QStringList scenes = player.services().app.boundPaths();
        std::vector<Place> onward;
        for (const QString& path : player.opened.mid(before)) {
            const bool isDialog = bound.contains(path);
            if (!isDialog && !scenes.contains(path))
                continue;
            if (isDialog && player.services().dialogs.getDialog(path))
                m_hooks.opened(path, opening.millis());
            // A dialog shared by several tables offers each of them something of its own.
            if (depth < deepest && m_crawled.insert(path + u'@' + sceneOf(player)).second) {
                const auto reachParent = place.reach;
                // A fresh client may find the button taken, such as a seat that a bot has sat in since.
                const auto step = [button](Player& next) {
                    if (button == backKey)
                        next.pressBack();
                    else if (next.canTap(button))
                        next.tap(button);
                };
                onward.push_back({.name = place.name + " > " + button,
                                  .reach =
                                      [reachParent, step](Player& next) {
                                          reachParent(next);
                                          next.wait(settleTime);
                                          step(next);
                                      },
                                  .dialog = isDialog ? path : QString(),
                                  .atTable = isDialog && player.services().isAtTable()});
            }
        }
        const bool changed = player.opened.size() > before || player.stage.runningScene().node() != scene;
        for (const Place& next : onward)
            crawl(next, depth + 1);
        if (changed || !onward.empty())
            reach(place);
    }
}

void crawlEverywhere(Crawler& crawler, server::Server& server, const QStringList& games, const QString& district)
{
    crawler.crawl({.name = "login", .reach = [district](Player& at) { at.startAtLogin(district); }});
    crawler.crawl({.name = "signed in", .reach = [district](Player& at) { at.signInAsGuest(district); }});
    for (const QString& name : games) {
        crawler.crawl({.name = name, .reach = [&server, district, name](Player& at) {
                           at.signInAsGuest(district);
                           joinGame(at, server, name);
                       }});
    }
}

} // namespace quorvel
