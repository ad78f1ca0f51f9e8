#include "platform/Credentials.h"

#include "platform/Files.h"

#include <QFile>

namespace quorvel {

Credentials::Credentials(std::unique_ptr<Keychain> keychain, QString directory, QByteArray fileKey)
    : m_keychain(std::move(keychain)), m_directory(std::move(directory)), m_fileKey(std::move(fileKey))
{}

QByteArray Credentials::value(const QString& key) const
{
    if (!m_known.contains(key))
        m_known.insert(key, load(key));
    return m_known.value(key);
}

bool Credentials::setValue(const QString& key, const QByteArray& secret)
{
    m_known.insert(key, secret);
    if (m_keychain && m_keychain->write(key, secret)) {
        QFile::remove(pathOf(key));
        return true;
    }
    return files::writeSealed(pathOf(key), secret, m_fileKey);
}

QByteArray Credentials::load(const QString& key) const
{
    // A file is always newer than the keychain's entry, which may be the very token that a logout erased.
    if (files::isFileExist(pathOf(key)) || !m_keychain)
        return files::readSealed(pathOf(key), m_fileKey).value_or(QByteArray());
    return m_keychain->read(key).value_or(QByteArray());
}

QString Credentials::pathOf(const QString& key) const
{
    return m_directory + u'/' + files::nameFor(key);
}

} // namespace quorvel
