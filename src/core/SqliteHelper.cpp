#include "core/SqliteHelper.h"

#include "platform/Files.h"

#include <QCryptographicHash>

namespace quorvel {

SqliteHelper::SqliteHelper(const Deployment& deployment) : m_directory(deployment.writablePath("quorvel_qipai"))
{
    // Made anew when a link stands in the folder's place, so that the database and its journal stay in the ground.
    files::mkdirPrivate(deployment.home, m_directory);
    if (m_database.open(getDBPath()) && m_database.beginTransaction()) {
        m_database.execute(DBConstants::CREATE_TABLE_TEST);
        m_database.commit();
    }
}

QString SqliteHelper::getDBPath(bool isMd5) const
{
    const QByteArray name = "qipai";
    return m_directory + u'/' + (isMd5 ? QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex() : name) +
           ".db";
}

quint32 SqliteHelper::getCrc(const QByteArray& bytes)
{
    constexpr quint32 polynomial = 0xEDB88320;
    quint32 crc = ~0u;
    for (const quint8 byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? polynomial : 0);
    }
    return ~crc;
}

} // namespace quorvel
