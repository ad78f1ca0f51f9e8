// Walks the screens of the client by tapping whatever can be tapped, so that a new dialog is found without being named.
#pragma once

#include "driver/Player.h"

#include <set>

namespace quorvel {

// The route of the scene on screen, or none.
QString sceneOf(Player& player);

// A state of the client, and how a fresh client is brought there.
struct Place {
    QString name;
    std::function<void(Player&)> reach;
    // Where only this dialog's own buttons are tried; none for the whole screen.
    QString dialog;
    // The dialog opened over a table.
    bool atTable = false;
};

class Crawler {
public:
    struct Hooks {
        // A fresh client on the same server, in place of the last one.
        std::function<Player&()> restart;
        // A tap has opened a dialog, in that many milliseconds from asking for it to the dialog built and filled.
        std::function<void(const QString& path, double tapMs)> opened;
        // The crawl has come to a place and it has settled; the crawl goes on from a fresh client afterwards.
        std::function<void(Player&, const Place&)> arrived;
    };

    // Makes at most that many taps in all: enough for every button of a large screen and its dialogs, and a bound on a
    // crawl that keeps finding new states.
    explicit Crawler(Hooks hooks, int mostTaps = 1500) : m_hooks(std::move(hooks)), m_mostTaps(mostTaps) {}

    // Taps each button of the place in turn, and walks on into each dialog or scene that a tap opens.
    void crawl(const Place& place, int depth = 0);

    const std::set<QString>& crawled() const { return m_crawled; }
    // Every place crawled, in the order they were come to.
    const std::vector<Place>& places() const { return m_places; }

    // The names of the node and of its named ancestors, outermost first: a path that finds it again.
    static QString pathOf(const Node& node);

private:
    std::vector<QString> buttons(const Place& place) const;
    bool isStillThere(const Place& place) const;
    Player& reach(const Place& place);

    Hooks m_hooks;
    Player* m_player = nullptr;
    // The routes whose buttons have been tried, each with the scene it was opened over, and the taps made so far.
    std::set<QString> m_crawled;
    std::vector<Place> m_places;
    int m_taps = 0;
    int m_mostTaps;
};

// The login scene, the lobby and each game's table, in that district's language; the client is fresh for each.
void crawlEverywhere(Crawler& crawler, server::Server& server, const QStringList& games,
                     const QString& district = "USA");

} // namespace quorvel
