// The player's ways through the screens around the tables, each pictured at its telling moments.
#pragma once

#include "driver/Player.h"
#include "platform/PayDesk.h"

namespace quorvel {

// What a flow is given: fresh clients on the tour's server, the desktop's store, and the camera.
class FlowRun {
public:
    struct Hooks {
        // A fresh client in place of the last one, not yet started.
        std::function<Player&()> restart;
        // Takes the picture of the moment.
        std::function<void(const QString& moment)> shoot;
    };

    FlowRun(server::Server& server, QString district, QStringList listed, Hooks hooks);

    server::Server& server;
    const QString district;
    bool isThai() const { return district == "Thailand"; }

    Player& player() const { return *m_player; }
    // A fresh client at the login scene.
    Player& atLogin();
    // A fresh client in the lobby, with its offers closed and the desktop's store on its phone.
    Player& inLobby();
    // A fresh client at a table of that game ("zjh", "zjh-exchange", "zjh-wild", "dzpk", "hundreds"), with the store
    // on its phone.
    Player& atTable(const QString& game);

    // Takes the moment once `shows` holds, waiting at most that long for it; false when it never came.
    bool take(const QString& moment, const std::function<bool()>& shows, Millis patience = 5s);
    // The same, for a moment that is there when this node can be seen.
    bool take(const QString& moment, const QString& path, Millis patience = 5s);
    // Taps the node when it can be tapped; false when it cannot.
    bool tap(const QString& path);
    bool tap(const Node& node);

    // The store's questions wait here until they are answered.
    bool storeIsAsking() const { return !m_asked.empty(); }
    void answerStore(PayAnswer answer);
    // Buys the goods through the store, as a player does, and has the store approve the payment.
    void buy(const Goods& goods);

    const std::set<QString>& taken() const { return m_taken; }
    // The moments that did not come, each with the dialogs that were open when it was given up.
    const std::map<QString, QString>& missed() const { return m_missed; }

private:
    void closeOffers();

    const QStringList m_listed;
    Hooks m_hooks;
    Player* m_player = nullptr;
    std::unique_ptr<PayDesk> m_desk;
    std::vector<std::function<void(PayAnswer)>> m_asked;
    std::set<QString> m_taken;
    std::map<QString, QString> m_missed;
};

struct Flow {
    QString name;
    // Its moments in the order they come; each is pictured as "<moment>-<en|th>-<width>x<height>".
    QStringList moments;
    // Where the Thai screens go another way; none where they go the same.
    QStringList thaiMoments;
    std::function<void(FlowRun&)> play;
    // A flow through a scene of its own or at a table is also taken at the other screen shapes.
    bool isScene = false;
};

const std::vector<Flow>& flows();
// The moments of that flow in that district's language.
const QStringList& momentsOf(const Flow& flow, const QString& district);

} // namespace quorvel
