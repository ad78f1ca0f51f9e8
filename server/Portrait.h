// Head pictures, drawn on request: every account has a face of its own.
#pragma once

#include "base/Types.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel::server {

QString portraitName(Uid uid, int sex);
// A PNG; nothing for a name that `portraitName` does not give.
std::optional<QByteArray> drawPortrait(const QString& name);

} // namespace quorvel::server
