// Finds pictures, sounds, fonts and data files by name, along an ordered list of search paths.
#pragma once

#include "base/Json.h"
#include "base/Signal.h"

#include <QHash>
#include <QStringList>

#include <future>
#include <optional>

namespace quorvel {

class Resources {
public:
    // Where the files of res/ lie inside the program. Always searched, and always last, so an update wins.
    static constexpr const char* packagedRoot = ":/res";

    // Directories, first searched first.
    const QStringList& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(const QStringList& directories);

    // The path of the first file of that relative name. A name that would leave the search paths finds nothing.
    std::optional<QString> find(const QString& name) const;
    // The same, whatever suffix the name carries: "game/graybg.png" also finds "game/graybg.svg".
    std::optional<QString> findByStem(const QString& name, const QStringList& suffixes) const;

    // The members of every JSON file in a folder, as one table. Where search paths share a key, the first wins.
    QHash<QString, Json> table(const QString& folder) const;
    // Starts reading these tables on threads of their own, for `table` to take. Until the search paths change.
    void prefetch(const QStringList& folders);

    // Forgets what was found, and tells every cache built on this lookup to do the same.
    void purge();
    Signal<> purged;

    // "game/graybg.png" gives "game/graybg".
    static QString stemOf(const QString& name);

private:
    QStringList roots() const;
    std::optional<QString> firstOf(const QStringList& names) const;

    QStringList m_searchPaths;
    mutable QHash<QStringList, std::optional<QString>> m_found;
    mutable QHash<QString, std::shared_future<QHash<QString, Json>>> m_prefetched;
};

} // namespace quorvel
