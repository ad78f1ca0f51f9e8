/*
 * Builds query texts and takes them apart again. Pairs are held decoded and in the order they were
 * added; encoding happens in `text` and decoding in `parse`, so the two must stay each other's
 * counterpart. An optional path in front takes over the role of the "act" pair.
 */
#include "wire/Query.h"

#include <QByteArrayList>
#include <QUrl>

#include <algorithm>

namespace quorvel {
namespace {

QString decoded(QByteArray text)
{
    // Plus signs go first: done after the decoding, an encoded plus, "%2B", would end up as a
    // space as well.
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

Query::Query(const QString& action)
{
    add("act", action);
}

Query Query::toPath(const QString& path)
{
    Query query;
    query.m_path = path;
    return query;
}

Query Query::parse(const QByteArray& text)
{
    Query query;
    QByteArray pairs = text;
    // A question mark behind an equals sign belongs to a value. "get_friend.app?uid=7" has a path,
    // "act=a?b" has none.
    if (const auto mark = text.indexOf('?'); mark >= 0 && !text.first(mark).contains('=')) {
        query.m_path = QString::fromUtf8(text.first(mark));
        pairs = text.sliced(mark + 1);
    }
    for (const QByteArray& pair : pairs.split('&')) {
        // The first equals sign divides the pair, so "a=b=c" gives the value "b=c". A part without
        // one is skipped.
        if (const auto sign = pair.indexOf('='); sign >= 0)
            query.add(decoded(pair.first(sign)), decoded(pair.sliced(sign + 1)));
    }
    return query;
}

Query& Query::add(const QString& key, const QString& value)
{
    m_pairs.emplace_back(key, value);
    return *this;
}

QByteArray Query::text() const
{
    QByteArrayList pairs;
    for (const auto& [key, value] : m_pairs)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    // The question mark stands even when there are no pairs, and lets `parse` find the path again.
    return m_path.isEmpty() ? pairs.join('&') : m_path.toUtf8() + '?' + pairs.join('&');
}

QString Query::action() const
{
    return m_path.isEmpty() ? value("act") : m_path;
}

bool Query::has(const QString& key) const
{
    return std::ranges::find(m_pairs, key, &Pairs::value_type::first) != m_pairs.end();
}

QString Query::value(const QString& key) const
{
    const auto pair = std::ranges::find(m_pairs, key, &Pairs::value_type::first);
    return pair == m_pairs.end() ? QString() : pair->second;
}

std::optional<qint64> Query::integer(const QString& key) const
{
    bool ok = false;
    // A missing key reads as empty text, which is no number, so it gives nothing, just like a
    // number beyond 64 bits.
    const qint64 number = value(key).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace quorvel
