// Query texts: "act=module.action&key=value". Every value is URL-encoded here, once.
#pragma once

#include "base/Fill.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

class Query {
public:
    using Pairs = std::vector<std::pair<QString, QString>>;

    Query() = default;
    // Starts with the "act" pair.
    explicit Query(const QString& action);
    // A request to the friend service: "get_friend.app?uid=7".
    static Query toPath(const QString& path);
    // Reads any bytes; "+" is a space, as in a posted form.
    static Query parse(const QByteArray& text);

    // Takes the value as it is meant: never encode it first.
    Query& add(const QString& key, const QString& value);
    Query& add(const QString& key, std::integral auto value) { return add(key, asText(value)); }

    QByteArray text() const;

    // The path if there is one, or else the value of "act".
    QString action() const;
    const Pairs& pairs() const { return m_pairs; }
    bool has(const QString& key) const;
    // The first value under the key; empty when there is none.
    QString value(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;

private:
    QString m_path;
    Pairs m_pairs;
};

} // namespace quorvel
