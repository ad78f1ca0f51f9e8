// A player's head and name, as the Hundreds table and its dialogs show them.
#pragma once

#include "base/Types.h"
#include "stage/Node.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

// The characters of a nick that are shown before "...".
inline constexpr int nickLength = 10;

// Fills the HeadFrame below `root` with the player's picture.
void showHead(UiServices& services, const Node& root, Uid uid, const QString& fid);
// The system dealer's row: its stock head, or the table's own dealer picture when that does not load.
void showDealerPortrait(UiServices& services, const Node& root);
// The same, and puts the shortened nick into the label "txtName".
void showPortrait(UiServices& services, const Node& root, Uid uid, const QString& fid, const QString& nick,
                  int limit = nickLength);

} // namespace quorvel::hundreds
