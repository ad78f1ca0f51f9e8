#include "base/Utf8.h"

#include <algorithm>

namespace quorvel {
namespace {

QString shiftLetters(QString text, char16_t fromA, char16_t toA)
{
    for (QChar& letter : text) {
        if (const int index = letter.unicode() - fromA; index >= 0 && index < 26)
            letter = QChar(toA + index);
    }
    return text;
}

} // namespace

QString decodeUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes).remove(QChar::ReplacementCharacter);
}

int utf8Length(const QString& text)
{
    return int(text.toStdU32String().size());
}

QString subUTF8String(const QString& text, int first, int last)
{
    const std::u32string characters = text.toStdU32String();
    const int count = int(characters.size());
    const auto position = [count](int given) { return std::max(1, given < 0 ? count + 1 + given : given); };
    const int from = position(first);
    const int to = last < -count ? 0 : std::min(position(last), count);
    return from > to ? QString() : QString::fromStdU32String(characters.substr(from - 1, to - from + 1));
}

QString limitNickLength(const QString& text, int limit)
{
    if (utf8Length(text) <= limit)
        return text;
    return (limit > 0 ? subUTF8String(text, 1, limit) : QString()) + "...";
}

QString utf8Reverse(const QString& text)
{
    std::u32string characters = text.toStdU32String();
    std::ranges::reverse(characters);
    return QString::fromStdU32String(characters);
}

QString asciiLower(QString text)
{
    return shiftLetters(std::move(text), u'A', u'a');
}

QString asciiUpper(QString text)
{
    return shiftLetters(std::move(text), u'a', u'A');
}

} // namespace quorvel
