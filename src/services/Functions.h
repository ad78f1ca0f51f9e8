// The calls that many screens share: requests over the socket, room entry, profiles and store purchases.
#pragma once

#include "base/WeakFace.h"
#include "routes/Table.h"
#include "stage/View.h"
#include "wire/Command.h"
#include "wire/Message.h"
#include "wire/Query.h"

#include <memory>

namespace quorvel {

struct Services;
class Waiting;

struct Goods {
    QString gid;
    // Only for a membership: "1" bought, "2" renewed, "3" upgraded.
    QString gtype;
};

// Table entry is a request: the rest of these do not wait, and a reply reaches the handler registered for it.
class Functions : private Lifetime {
public:
    // The longest wait for a table: then the entry has failed, and the player is told.
    static constexpr Millis entryPatience = 8s;

    explicit Functions(Services& services);
    ~Functions();

    // The request for the player's own chips and points, on `SERVER_USERINFO`, whose reply the hall reads. A screen
    // tells it through its own request owner.
    static Query moneyQuery();
    // The same, for the session's own services. While the connection is down, it sends nothing and shows nothing.
    void getUserInfo();

    // A way into a table, under the dimmed overlay, which is up exactly while the entry waits. It ends with the
    // table's join, the game server's refusal or error report (which says why), the back key, or `entryPatience`,
    // whose end the player is told of; while the connection is down the player is told so and nothing is sent. One
    // entry waits at a time: nothing is sent while another does.
    void EnterGameReq(int gameId, int subGameId, int level);
    void QuickGameReq(int gameId, int subGameId);
    // The game server has answered the entry (a join, which the listeners may have heard for a place that gave up), or
    // refused it, or reported an error: what waits ends, and what answered says the rest.
    void entryEnded();

    // The player's own profile for the own id, and otherwise the other player's.
    void openUserInfoUi(Uid uid, bool isFriend = false, WeakFace<TableTalk> table = {},
                        std::optional<Chips> money = {});

    // Brings the own record up to date after a VIP purchase, and announces it.
    void PayVip(int level);

    // Asks whether to quit the game; yes signs out and ends it. For the back key of a scene with nothing open.
    void askToQuit();

    // The next picture that the player picks goes to this screen alone, the one that opened the picker: a later claim
    // takes it over, and a picture that comes while no live screen waits for one is dropped.
    void waitForPicture(Owner owner, std::function<void(const QString& path)> onPicked);
    // What the phone calls with the picture that the player picked or took.
    void updataIcon(const QString& path);

    // Where an edition with analytics reports. This one tracks nothing.
    void trackRegistEvent(Uid, int /*loginType*/) {}
    void trackLoginEvent(Uid, int /*loginType*/) {}
    void trackPurchaseEvent(Uid, const QString& /*price*/, const QString& /*goodsName*/, const QString& /*channel*/) {}

private:
    void phpReq(Command cmd, const Query& query);
    void enter(Command cmd, const WireMessage& request);

    Services& m_services;
    Owner m_pictureOwner;
    std::function<void(const QString& path)> m_onPicture;
    // The entry's request owner, which the services cannot hold by value: it stands on them.
    std::unique_ptr<Waiting> m_entering;
};

} // namespace quorvel
