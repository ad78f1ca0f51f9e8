// The calls that many screens share: requests over the socket, room entry, profiles and store purchases.
#pragma once

#include "base/WeakFace.h"
#include "routes/Table.h"
#include "stage/View.h"
#include "wire/Command.h"
#include "wire/Query.h"

namespace quorvel {

struct Services;

struct Goods {
    QString gid;
    // Only for a membership: "1" bought, "2" renewed, "3" upgraded.
    QString gtype;
};

// None of these waits, and none arms a time-out: a reply reaches the handler that was registered for its command.
class Functions : private Lifetime {
public:
    explicit Functions(Services& services);

    // The request for the player's own chips and points, on `SERVER_USERINFO`, whose reply the hall reads. A screen
    // tells it through its own request owner.
    static Query moneyQuery();
    // The same, for the session's own services. While the connection is down, it sends nothing and shows nothing.
    void getUserInfo();

    // While the connection is down, the player sees a toast.
    void EnterGameReq(int gameId, int subGameId, int level);
    void QuickGameReq(int gameId, int subGameId);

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

    Services& m_services;
    Owner m_pictureOwner;
    std::function<void(const QString& path)> m_onPicture;
};

} // namespace quorvel
