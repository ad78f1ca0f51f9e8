// Ways through the client that several figures take: the lobby cleared of its own offers, every bound dialog opened in
// turn, and the activity that is a web page.
#pragma once

#include "driver/Player.h"

#include <optional>

namespace quorvel::bench {

// Closes whatever the lobby puts up by itself on arrival.
void clearOffers(Player& player);

// Opens each bound dialog once, by its path and with an empty record (or, for one that gives itself up on an empty
// record, with one such as its callers give), over the lobby, and clears it again; a client
// that has left the lobby is replaced by `restart`, which brings a new one to it. Tells each path, with the
// milliseconds from the asking to the dialog built and its replies come, or none when it did not open.
void openEachDialog(const std::function<Player&()>& restart, const QStringList& leaveOut,
                    const std::function<void(const QString& path, std::optional<double> millis)>& opened);

// From the lobby: opens the activities, and the one that is a web page. The milliseconds from the tap to the page
// drawn, or none when no page showed. The page stays open. `beforeOpening` runs with the activities on show, just
// before the page is asked for.
std::optional<double> openWebActivity(Player& player, const Callback& beforeOpening = {});

} // namespace quorvel::bench
