/*
 * Measures, cuts and cleans text by whole characters (code points) where QString counts UTF-16
 * units, so a surrogate pair is never split. Functions that pick characters by position go through
 * UTF-32, while boundText walks the units and stops at its limit. The second concern is direction:
 * isolated wraps a text that holds direction controls, so that they cannot reorder what stands
 * around it.
 */
#include "base/Utf8.h"

#include <algorithm>

namespace quorvel {
namespace {

QString shiftLetters(QString text, char16_t fromA, char16_t toA)
{
    for (QChar& letter : text) {
        // The difference is an int, so a character below the range turns negative and is left
        // alone, as are letters outside ASCII.
        if (const int index = letter.unicode() - fromA; index >= 0 && index < 26)
            letter = QChar(toA + index);
    }
    return text;
}

constexpr char16_t firstStrongIsolate = 0x2068, popDirectionalIsolate = 0x2069;

bool isIsolateControl(char32_t character)
{
    return character >= 0x2066 && character <= 0x2069;
}

} // namespace

QString decodeUtf8(QByteArrayView bytes)
{
    // Qt decodes malformed bytes to the replacement character, which is dropped here, along with
    // any that the text held itself.
    return QString::fromUtf8(bytes).remove(QChar::ReplacementCharacter);
}

int utf8Length(const QString& text)
{
    return int(text.toStdU32String().size());
}

// Positions start at 1, both ends are included, and negative ones count from the end: 2 to -2 of
// "hello" is "ell".
QString subUTF8String(const QString& text, int first, int last)
{
    const std::u32string characters = text.toStdU32String();
    const int count = int(characters.size());
    const auto position = [count](int given) { return std::max(1, given < 0 ? count + 1 + given : given); };
    const int from = position(first);
    // A last position before the start must give an empty text; position would lift it to 1 and
    // let the first character through.
    const int to = last < -count ? 0 : std::min(position(last), count);
    return from > to ? QString() : QString::fromStdU32String(characters.substr(from - 1, to - from + 1));
}

QString limitNickLength(const QString& text, int limit)
{
    if (utf8Length(text) <= limit)
        return isolated(text);
    // Without the test, a limit of 0 would be read as position 1 and still show a character. The
    // dots stay outside the isolate, so the name's direction does not move them.
    return (limit > 0 ? isolated(subUTF8String(text, 1, limit)) : QString()) + "...";
}

QString boundText(const QString& text, int limit)
{
    // No text has more characters than UTF-16 units.
    if (text.size() <= limit)
        return text;
    qsizetype end = 0;
    // Steps over a surrogate pair as one character and over a lone surrogate as one unit.
    for (int count = 0; count < limit && end < text.size(); ++count)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    // A text with many pairs can exceed the limit in units yet not in characters, and is then
    // returned whole.
    return end == text.size() ? text : text.left(end) + "...";
}

bool isBidiControl(char32_t character)
{
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) || isIsolateControl(character);
}

bool hasBidiControls(const QString& text)
{
    // Every one of them is a single UTF-16 unit.
    return std::ranges::any_of(text, [](QChar unit) { return isBidiControl(unit.unicode()); });
}

QString isolated(const QString& text)
{
    // Text without controls comes back unchanged, with no invisible characters added.
    if (!hasBidiControls(text))
        return text;
    // An isolate of its own inside would end or outlast the one around it. Embeddings and overrides end with it.
    QString inner = text;
    inner.removeIf([](QChar unit) { return isIsolateControl(unit.unicode()); });
    return QChar(firstStrongIsolate) + inner + QChar(popDirectionalIsolate);
}

// Reverses code points, so pairs survive, but a combining mark ends up ahead of its letter.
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
