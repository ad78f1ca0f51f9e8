// An SQLite database file.
#pragma once

#include <QString>

namespace quorvel {

// Every operation answers whether it worked, and logs why when it did not.
class Database {
public:
    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    // Creates the file, owner-only, and its directory when they are missing.
    bool open(const QString& path);
    void close();
    bool isOpen() const;

    bool execute(const QString& statement);
    bool beginTransaction() { return execute("BEGIN"); }
    bool commit() { return execute("COMMIT"); }

private:
    QString m_connection;
};

} // namespace quorvel
