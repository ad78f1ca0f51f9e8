// Puts values into the "%s" and "%d" places of a text, in one pass and never through printf.
#pragma once

#include <QStringList>

#include <concepts>

namespace quorvel {

// A missing value is empty, extra values are ignored, and "%%" is a percent sign. A value is never read as a pattern,
// and the direction controls that a value holds (a player's name) turn nothing outside it.
QString fillList(const QString& pattern, const QStringList& values);

inline QString asText(const QString& text)
{
    return text;
}

QString asText(std::integral auto number)
{
    return QString::number(number);
}

QString fill(const QString& pattern, const auto&... values)
{
    return fillList(pattern, {asText(values)...});
}

} // namespace quorvel
