/*
 * Serves text lookups from a cached table that the const lookup itself loads, and flattens JSON
 * arrays into string lists.
 */
#include "core/TextTable.h"

namespace quorvel {

TextTable::TextTable(Resources& resources, QString folder) : m_resources(resources), m_folder(std::move(folder))
{
    // Dropping the cache is enough, since the next lookup loads it again.
    resources.purged.listen(this, [this] { m_entries.reset(); });
}

Json TextTable::operator[](const QString& key) const
{
    if (!m_entries)
        m_entries = m_resources.table(m_folder);
    return m_entries->value(key);
}

QStringList textsOf(const Json& list)
{
    QStringList texts;
    for (const Json& item : list.items())
        texts.append(item.text());
    return texts;
}

} // namespace quorvel
