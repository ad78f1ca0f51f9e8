#include "games/hundreds/Portrait.h"

#include "base/Utf8.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

void showHead(UiServices& services, const Node& root, Uid uid, const QString& fid)
{
    constexpr double fullHead = 200;
    const Node holder = root.find("imgHead");
    services.heads.GetUserIcon(uid, fid, holder, holder.width() / fullHead, holder.centre());
}

void showPortrait(UiServices& services, const Node& root, Uid uid, const QString& fid, const QString& nick, int limit)
{
    showHead(services, root, uid, fid);
    root.find<Label>("txtName").setText(limitNickLength(nick, limit));
}

} // namespace quorvel::hundreds
