// The record of the signed-in player: identity, assets, the server's flags, the connection and the room being entered.
#pragma once

#include "base/Json.h"
#include "base/Types.h"

#include <deque>
#include <map>
#include <memory>

namespace PrivateConfig_pb {
class UserLoginTableSuccessPB;
}

namespace quorvel {

// Plain numbers, because they travel in requests, replies and saved records.
namespace LoginType {
inline constexpr int Guest = 0;
inline constexpr int Facebook = 3;
inline constexpr int Line = 4;
} // namespace LoginType

// A membership that has expired keeps its level; a player who never had one has none.
struct Vip {
    std::optional<int> level;
    int valid = 0;

    bool isActive() const { return valid == 1; }
    bool operator==(const Vip&) const = default;
};

// An item that was claimed and waits to be shown.
struct RewardItem {
    QString prop_name;
    QString prop_img;
    qint64 prop_num = 0;
};

// One item of a registration gift; `prop_id` 2 is points, any other chips.
struct GiftItem {
    int prop_id = 0;
    qint64 prop_num = 0;
    QString img; // A picture in the server's reward folder; empty for the glyph of its kind.

    bool operator==(const GiftItem&) const = default;
};
using RegAward = std::vector<GiftItem>;

// An important notice the server asks to show once.
struct ImportantNotice {
    QString title;
    QString content;

    bool operator==(const ImportantNotice&) const = default;
};

// What an update brought; `msg` is the amount, as the server writes it.
struct UpdateAward {
    QString msg;

    bool operator==(const UpdateAward&) const = default;
};

// The templates of a variant's big-hand notices: one for every level, or one for each level.
struct WinHorn {
    std::optional<QString> horn;
    std::map<QString, QString> levels;

    bool operator==(const WinHorn&) const = default;
};

// The texts the server configures: the currency label and the big-hand templates by variant (`sgid`).
struct BroadcastTextConfig {
    QString currency;
    std::map<QString, WinHorn> winhorn;

    bool operator==(const BroadcastTextConfig&) const = default;
};

// Another player's invitation to the table `tid`.
struct TableInvitation {
    Uid uid = 0; // 0 when the invitation names nobody.
    QString nick;
    int tid = 0;

    bool operator==(const TableInvitation&) const = default;
};

// The three-card game's join reply, kept until its table has built itself from it.
using RoomInfo = std::shared_ptr<const PrivateConfig_pb::UserLoginTableSuccessPB>;

struct UserInfo {
    // Identity
    Uid uid = 0; // 0 until the first sign-in.
    QString nick;
    int sex = 0; // 1 male, 2 female.
    QString headIcon;
    QString fid = "0";
    int faceid = 0;
    int loginType = LoginType::Guest;
    QString token;
    qint64 expires = 0;
    bool register_ = false; // This sign-in created the account.
    QString regtime;
    std::array<RegAward, 2> regAward; // For a guest, and for a Facebook or LINE registration.
    int registerDays = 0;
    int trainDays = 0;

    // Assets
    Chips money = 0;
    qint64 diamond = 0;
    qint64 score = 0;
    QString unit;       // The currency label beside prices.
    Chips lowerNum = 0; // The floor of the bankruptcy relief.

    // Memberships
    Vip vip;
    int svipLv = 0;
    int svipStatus = 0; // 2 downgraded.
    int frientLimit = 0;
    int transCoinSVipLv = 0;

    // What the server says at sign-in
    int first = 0;
    Chips reward = 0;
    std::optional<ImportantNotice> import_gonggao;
    std::optional<UpdateAward> upd;
    bool newguide = false;
    int updateNick = 0;
    int freeRename = 0;
    int isPay = 0;
    int isGoldBusiness = 0;
    int isThird = 0;
    int exchange = 0;
    int exchangeIcon = 0;
    int invite_switch = 0;
    int monthsign_switch = 0;
    int rebate_switch = 0;
    int svip_switch = 0;
    Chips friendAddCost = 0;
    QString urlWebPay;
    QString webPayIcon;
    std::optional<BroadcastTextConfig> broadcastTextConfig;

    // Connection
    bool isConnect = false;
    bool isFirstLogin = true;
    bool isTokenLogin = false;
    QString loginNumStr;

    // Lobby
    int noticeCnt = 0;
    int msgCnt = 0;

    // Room
    int _gameId = 101;
    int _roomId = 1000; // 0 from sign-in on, which is what lets table invitations through.
    qint64 lastRoomId = 0;
    int gameid = 0;
    RoomInfo roomInfo;

    // Part of the record, though nothing in the client fills or reads them
    int mcid = 0, mtype = 0, muid = 0, pid = 0, scid = 0, status = 0;
    bool firstInHall = true;
    int _level = 100;
    int seatId = 1;
    QString _enterGame = "dbmj";
    QString _roomName = "好友房";
    qint64 _room_basetimes = 0, _room_basechip = 0, _room_score = 0;

    // Takes `uid`, `nick`, `sex`, `headIcon` and `money` from a record; anything else changes nothing.
    void initData(const Json& info);
    void clear() { *this = {}; }

    UserInfo& setRoomInfo(RoomInfo info);
    const RoomInfo& getRoomInfo() const { return roomInfo; }
};

} // namespace quorvel
