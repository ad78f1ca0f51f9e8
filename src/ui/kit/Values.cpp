/*
 * Splits text by a regular expression, or by the separator taken literally when it is no valid
 * pattern.
 */
#include "ui/kit/Values.h"

#include <QRegularExpression>

namespace quorvel {

QStringList StringToTable(const QString& text, const QString& separator)
{
    const QRegularExpression pattern(separator);
    QStringList pieces = pattern.isValid() ? text.split(pattern) : text.split(separator);
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

} // namespace quorvel
