// Counts and cuts texts by characters (code points, one UTF-8 sequence each), never by bytes or UTF-16 units.
#pragma once

#include <QString>

namespace quorvel {

// Bytes from outside as text. Whatever is not valid UTF-8 is dropped.
QString decodeUtf8(QByteArrayView bytes);

int utf8Length(const QString& text);

// Positions count from 1 and both ends are included. 0 counts as 1, a negative position counts from the end (-1 is
// the last character), and positions past the end are ignored.
QString subUTF8String(const QString& text, int first, int last = -1);

// A text of more than `limit` characters is cut to that many and followed by "...". The name comes back isolated.
QString limitNickLength(const QString& text, int limit = 16);

// The most characters of one text that reach the screen. Far more than any text of the game's own, a mail or a notice
// holds, and few enough that wrapping it takes no noticeable time, whatever its script and wherever it may break.
constexpr int longestShownText = 2000;
// A text of more than `limit` characters is cut to that many and followed by "...". Fast on a text of any length.
QString boundText(const QString& text, int limit = longestShownText);

// The explicit direction controls: embeddings, overrides, isolates and marks.
bool isBidiControl(char32_t character);
bool hasBidiControls(const QString& text);
// A text that holds direction controls comes back between an isolate and its end, so that they can turn nothing
// around it; any other text comes back as it is.
QString isolated(const QString& text);

QString utf8Reverse(const QString& text);
// These change the letters A to Z only.
QString asciiLower(QString text);
QString asciiUpper(QString text);

} // namespace quorvel
