// The key-value store that lasts across runs.
#pragma once

#include <QHash>
#include <QString>

namespace quorvel {

// Each key is a file of its own, written at once and atomically, so damage to one value loses no other.
class Settings {
public:
    explicit Settings(QString directory) : m_directory(std::move(directory)) {}

    // Far above any value that the client writes.
    static constexpr qint64 mostBytes = 16 << 20;

    // Empty for a key that was never written, and for a file of more than `mostBytes`, which is not read in.
    QByteArray value(const QString& key) const;
    // The value holds for this run even when it cannot be stored.
    void setValue(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // 32 random hexadecimal digits, made when first asked for and the same from then on.
    QByteArray randomOnce(const QString& key);
    // The file of a key, for a value that its owner writes itself, away from the interface's thread.
    QString pathOf(const QString& key) const;

private:
    QString m_directory;
    mutable QHash<QString, QByteArray> m_known;
};

} // namespace quorvel
