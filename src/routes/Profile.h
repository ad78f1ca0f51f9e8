// The profiles of players, and the record that all three profile dialogs show.
#pragma once

#include "base/Json.h"
#include "base/WeakFace.h"
#include "core/UserInfo.h"
#include "routes/Route.h"
#include "routes/Table.h"
#include "stage/View.h"
#include "wire/Card.h"

#include <optional>
#include <vector>

namespace quorvel {

// A player's public profile, as "user.getUserInfo" answers it. Numbers given as text are read as numbers.
struct Profile {
    // Whose profile it is, when the reply says.
    std::optional<Uid> uid;
    QString nick;
    // A district code; one outside the district list shows the "other" flag.
    int region = 0;
    Chips gold = 0;
    // 1 male, anything else female.
    int sex = 0;
    // The head picture's address.
    QString fid;
    QString signature;
    Vip vip;
    int svipLevel = 0;
    qint64 playcnt = 0;
    Chips weekwin = 0;
    Chips roundwinmax = 0;
    Chips maxchips = 0;
    // Shown as the text it is.
    QString winpercent;
    // The best three cards and the best five of hold'em; a byte that is no card is a back.
    std::vector<Card> maxcards;
    std::vector<Card> texasMaxcards;
    bool isFriend = false;

    bool isMale() const { return sex == 1; }
    // The player whose profile it is: a profile asked for one player is never shown as another's.
    std::optional<QString> names() const { return uid ? std::optional(QString::number(*uid)) : std::nullopt; }
    // Nothing for a `data` that is not an object.
    static std::optional<Profile> decode(const Json& data);
};

// The answer to a change of the own nick or signature: its status, the note to show, and the value as stored.
struct ProfileEdit {
    static constexpr qsizetype longestNote = 200;
    static constexpr qsizetype longestValue = 200;

    // 0 changed; -1 when the reply gives none.
    int status = -1;
    QString note;
    QString nick;
    QString signature;

    // Nothing for a `data` that is not an object.
    static std::optional<ProfileEdit> decode(const Json& data);
};

struct OtherProfileData {
    Uid uid = 0;
    bool isFriend = false;
    // Only at a table: the table, and the chips that it shows for the player.
    WeakFace<TableTalk> table;
    std::optional<Chips> money;
    // Runs when the dialog closes.
    Callback onRefreshCb;
};

struct TableProfileData {
    WeakFace<TableTalk> table;
    Uid uid = 0;
    std::optional<Chips> money;
    // Shows the best hold'em hand in place of the best three cards.
    bool isDZPK = false;
    Callback onRefreshCb;
};

namespace routes {
inline constexpr Route<TableProfileData> UserInfoGame{"app.publicSrc.UserInfo.UserInfoGame"};
inline constexpr Route<> UserInfoMy{"app.publicSrc.UserInfo.UserInfoMy"};
inline constexpr Route<OtherProfileData> UserInfoOther{"app.publicSrc.UserInfo.UserInfoOther"};
// The camera or the album, for the own head picture.
inline constexpr Route<> UserInfoPhoto{"app.publicSrc.UserInfo.UserInfoPhoto"};
} // namespace routes

} // namespace quorvel
