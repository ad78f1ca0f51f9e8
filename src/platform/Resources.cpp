#include "platform/Resources.h"

#include "platform/Files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace quorvel {
namespace {

bool staysInside(const QString& name)
{
    return !name.isEmpty() && QDir::isRelativePath(name) && !name.contains(u'\\') && !name.split(u'/').contains("..");
}

QHash<QString, Json> tableIn(const QStringList& roots, const QString& folder)
{
    QHash<QString, Json> entries;
    for (const QString& root : roots) {
        for (const QFileInfo& info : QDir(root + u'/' + folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
            const auto content = Json::parse(files::read(info.filePath()).value_or(QByteArray()));
            if (!content) {
                qCritical() << "Not a JSON table:" << info.filePath();
                continue;
            }
            for (const auto& [key, entry] : content->members()) {
                if (!entries.contains(key))
                    entries.insert(key, entry);
            }
        }
    }
    return entries;
}

} // namespace

void Resources::setSearchPaths(const QStringList& directories)
{
    if (directories == m_searchPaths)
        return;
    m_searchPaths = directories;
    purge();
}

std::optional<QString> Resources::find(const QString& name) const
{
    return firstOf({name});
}

std::optional<QString> Resources::findByStem(const QString& name, const QStringList& suffixes) const
{
    QStringList names;
    for (const QString& suffix : suffixes)
        names.append(stemOf(name) + u'.' + suffix);
    return firstOf(names);
}

QHash<QString, Json> Resources::table(const QString& folder) const
{
    if (const auto prefetched = m_prefetched.take(folder); prefetched.valid())
        return prefetched.get();
    return tableIn(roots(), folder);
}

void Resources::prefetch(const QStringList& folders)
{
    for (const QString& folder : folders)
        m_prefetched[folder] = std::async(std::launch::async, tableIn, roots(), folder).share();
}

void Resources::purge()
{
    m_found.clear();
    m_prefetched.clear();
    purged.notify();
}

QString Resources::stemOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > name.lastIndexOf(u'/') ? name.left(dot) : name;
}

QStringList Resources::roots() const
{
    return m_searchPaths + QStringList{packagedRoot};
}

std::optional<QString> Resources::firstOf(const QStringList& names) const
{
    if (const auto known = m_found.constFind(names); known != m_found.constEnd())
        return *known;
    for (const QString& root : roots()) {
        for (const QString& name : names) {
            if (const QString path = QDir(root).filePath(name); staysInside(name) && files::isFileExist(path))
                return m_found[names] = path;
        }
    }
    return m_found[names] = std::nullopt;
}

} // namespace quorvel
