/*
 * Puts heads and names into any node that has an "imgHead" and a "txtName" below it, so panels and
 * list rows can share the code.
 */
#include "games/hundreds/Portrait.h"

#include "base/Utf8.h"
#include "table/SystemDealer.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {
namespace {

// The head width that counts as scale 1: a holder 100 wide gives 100 / 200 = 0.5, which fits the
// picture to its holder.
constexpr double fullHead = 200;

} // namespace

void showHead(UiServices& services, const Node& root, Uid uid, const QString& fid)
{
    const Node holder = root.find("imgHead");
    services.heads.GetUserIcon(uid, fid, holder, holder.width() / fullHead, holder.centre());
}

void showDealerPortrait(UiServices& services, const Node& root)
{
    const Node holder = root.find("imgHead");
    // Uid 0 stands for no real player; the last argument is the fallback picture.
    services.heads.GetUserIcon(0, systemDealerHead(services), holder, holder.width() / fullHead, holder.centre(), false,
                               0, "game/Game_bairen_role.png");
    root.find<Label>("txtName").setText(services.texts("hundreds_dealer"));
}

void showPortrait(UiServices& services, const Node& root, Uid uid, const QString& fid, const QString& nick, int limit)
{
    showHead(services, root, uid, fid);
    root.find<Label>("txtName").setText(limitNickLength(nick, limit));
}

} // namespace quorvel::hundreds
