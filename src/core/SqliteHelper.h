// The local database. The application opens it once, and it stays open across a restart.
#pragma once

#include "platform/Database.h"
#include "platform/Deployment.h"

namespace quorvel {

namespace DBConstants {
inline constexpr const char* T_TEST = "test";
inline constexpr const char* ID = "id";
inline constexpr const char* NAME = "name";
inline constexpr const char* SEX = "sex";
inline constexpr const char* CREATE_TABLE_TEST =
    "CREATE TABLE IF NOT EXISTS test (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, sex TEXT)";
} // namespace DBConstants

class SqliteHelper {
public:
    static constexpr int version = 1;

    // Opens or creates the file and makes sure of its one table. When that fails, the start goes on without it.
    explicit SqliteHelper(const Deployment& deployment);

    Database& getDB() { return m_database; }
    QString getDBPath(bool isMd5 = true) const;
    void close() { m_database.close(); }

    // The standard CRC-32.
    static quint32 getCrc(const QByteArray& bytes);

private:
    QString m_directory;
    Database m_database;
};

} // namespace quorvel
