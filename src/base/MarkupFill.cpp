#include "base/MarkupFill.h"

#include "base/Utf8.h"

namespace quorvel {
namespace {

constexpr std::pair<char16_t, char16_t> standIns[] = {{u'<', 0xFDD0}, {u'>', 0xFDD1}, {u'[', 0xFDD2}};

} // namespace

QString escapeMarkup(QString text)
{
    for (const auto& [sign, standIn] : standIns)
        text.replace(QChar(sign), QChar(standIn));
    return text;
}

QString unescapeMarkup(QString text)
{
    for (const auto& [sign, standIn] : standIns)
        text.replace(QChar(standIn), QChar(sign));
    return text;
}

QString fillMarkupList(const QString& pattern, QStringList values)
{
    for (QString& value : values)
        value = escapeMarkup(boundText(value));
    return fillList(pattern, values);
}

} // namespace quorvel
