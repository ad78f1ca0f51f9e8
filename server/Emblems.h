// Pictures of prizes and props, drawn once and served from the cdn: a shape on a round plate. Drawn without fonts,
// since the server runs without a window system.
#pragma once

#include <QByteArray>

namespace quorvel::server {

enum class Emblem { Coins, CashCard, Phone, Earbuds, Gift, Horn, RenameCard };

// A PNG of that many pixels across.
QByteArray drawEmblem(Emblem emblem, int pixels = 160);

} // namespace quorvel::server
