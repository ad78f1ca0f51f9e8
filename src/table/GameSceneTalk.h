// What the table's chat reads from the lines that come with it.
#pragma once

#include "base/Json.h"

#include <QStringList>
#include <optional>

namespace quorvel {

// The notice of a red packet at the Hundreds table, which comes as a JSON text in place of a chat line's words: who
// hands it out (a player, or the dealer), and the values that fill its notice.
struct RedPacketNotice {
    static constexpr qsizetype mostValues = 4;
    static constexpr qsizetype longestValue = 40;

    // A packet from a sender of another kind still comes, with no words.
    enum Sender { Player, Dealer, Unknown };

    Sender sender = Player;
    QStringList values;

    bool operator==(const RedPacketNotice&) const = default;
    // Nothing for a text that is no JSON object. The values past the notice's own are dropped, each cut to its bound;
    // one that is neither text nor a number counts as empty.
    static std::optional<RedPacketNotice> decode(const QString& text);
};

} // namespace quorvel
