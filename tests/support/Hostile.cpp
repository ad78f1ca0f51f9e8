/*
 * Builds an oversized text once, puts it into reply templates and checks what a decoder kept of
 * it.
 */
#include "support/Hostile.h"

namespace quorvel {

const QString& hugeText()
{
    // 1 + 2 × 524,288 = 1,048,577 UTF-16 units.
    static const QString text = "a" + QString::fromUtf8("😀").repeated(1 << 19);
    return text;
}

Json withHugeTexts(const char* reply)
{
    return *Json::parse(QByteArray(reply).replace("@", hugeText().toUtf8()));
}

bool isHugeTextCut(const QString& text, qsizetype most)
{
    return !text.isEmpty() && text.size() <= most && hugeText().startsWith(text) && !text.back().isHighSurrogate();
}

} // namespace quorvel
