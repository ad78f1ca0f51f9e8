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

// A text of more than `limit` characters is cut to that many and followed by "...".
QString limitNickLength(const QString& text, int limit = 16);

QString utf8Reverse(const QString& text);
// These change the letters A to Z only.
QString asciiLower(QString text);
QString asciiUpper(QString text);

} // namespace quorvel
