/*
 * Keeps one SQLite connection in Qt's registry of named connections and looks it up by name at
 * every call, so the object itself holds only the name.
 */
#include "platform/Database.h"

#include "platform/Files.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace quorvel {

// A random name, so that two Database objects never replace each other's connection in the
// registry.
Database::Database() : m_connection(QUuid::createUuid().toString()) {}

Database::~Database()
{
    close();
}

bool Database::open(const QString& path)
{
    close();
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(path);
    // Appending nothing makes the file before SQLite opens it.
    if (files::append(path, {}) && database.open())
        return true;
    qInfo() << "Cannot open the database" << path << database.lastError().text();
    return false;
}

void Database::close()
{
    QSqlDatabase::removeDatabase(m_connection);
}

bool Database::isOpen() const
{
    // False keeps the lookup from opening the connection itself.
    return QSqlDatabase::database(m_connection, false).isOpen();
}

bool Database::execute(const QString& statement)
{
    if (!isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    qInfo() << "A database statement failed:" << query.lastError().text();
    return false;
}

} // namespace quorvel
