#include "core/QuickTalk.h"

namespace quorvel {

QuickTalk::QuickTalk(const Config& config, Resources& resources)
    : m_config(config), m_tables(resources, "texts/phrases")
{}

QString QuickTalk::phraseAt(const QStringList& phrases, int number, const QString& sentText)
{
    return phrases.value(qsizetype(number) - 1, sentText);
}

QStringList QuickTalk::phrases(const QString& table) const
{
    return textsOf(m_tables[table][languageName(m_config.language)]);
}

} // namespace quorvel
