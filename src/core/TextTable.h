// A folder of JSON text files as one table, read on first use and again after an update has changed the resources.
#pragma once

#include "platform/Resources.h"

namespace quorvel {

// What a player is shown for a key or a code that has no text.
inline constexpr const char* textNotFound = "error:text not found";

class TextTable : public Lifetime {
public:
    TextTable(Resources& resources, QString folder);

    // Absent when there is no such key.
    Json operator[](const QString& key) const;

private:
    const Resources& m_resources;
    QString m_folder;
    mutable std::optional<QHash<QString, Json>> m_entries;
};

// The texts of a JSON array; empty for anything else.
QStringList textsOf(const Json& list);

} // namespace quorvel
