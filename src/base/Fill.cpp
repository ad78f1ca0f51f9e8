/*
 * Copies the pattern character by character and puts the next value in at each place, so "%s:
 * %d%%" with "Al" and "5" gives "Al: 5%".
 */
#include "base/Fill.h"

#include "base/Utf8.h"

namespace quorvel {

QString fillList(const QString& pattern, const QStringList& values)
{
    QString filled;
    qsizetype used = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar place = pattern[i] == u'%' && i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (place == u's' || place == u'd') {
            filled += isolated(values.value(used++));
            ++i;
        } else {
            // A percent sign before any other character, or at the very end, stays as it is.
            filled += pattern[i];
            if (place == u'%')
                ++i;
        }
    }
    return filled;
}

} // namespace quorvel
