// Replies as a hostile server may write them, for the tables of the records' decoders.
#pragma once

#include "base/Json.h"

#include <QString>

namespace quorvel {

// A mebibyte of text whose characters of two halves begin at odd places, so that an even bound falls inside one.
const QString& hugeText();

// The reply with every "@" written as the huge text.
Json withHugeTexts(const char* reply);

// A text that a record read from the huge one: not empty, at most `most` long, its start, and not cut inside a
// character.
bool isHugeTextCut(const QString& text, qsizetype most);

} // namespace quorvel
