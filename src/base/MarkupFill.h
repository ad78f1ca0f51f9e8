// The twin of `fill` for rich-text markup: whatever a value holds is shown as it stands and never read as a tag, and
// a value longer than a label shows is bounded.
#pragma once

#include "base/Fill.h"

namespace quorvel {

// The markup has no character entities, so its own signs travel as Unicode noncharacters until the parser restores
// them.
QString escapeMarkup(QString text);
QString unescapeMarkup(QString text);

QString fillMarkupList(const QString& pattern, QStringList values);

QString fillMarkup(const QString& pattern, const auto&... values)
{
    return fillMarkupList(pattern, {asText(values)...});
}

} // namespace quorvel
