#include "platform/Credentials.h"

#include "platform/Files.h"

#include <QFile>

namespace quorvel {

Credentials::Credentials(std::unique_ptr<Keychain> keychain, QString directory, std::function<QByteArray()> fileKey)
    : m_keychain(std::move(keychain)), m_directory(std::move(directory)), m_keyOfFiles(std::move(fileKey))
{}

Credentials::Credentials(std::unique_ptr<Keychain> keychain, QString directory, QByteArray fileKey)
    : Credentials(std::move(keychain), std::move(directory), [fileKey] { return fileKey; })
{}

QByteArray Credentials::value(const QString& key) const
{
    // The key is taken at the first use, even of a secret in the keychain: whoever gives it may settle more with it.
    fileKey();
    if (!m_known.contains(key))
        m_known.insert(key, load(key));
    return m_known.value(key);
}

bool Credentials::setValue(const QString& key, const QByteArray& secret)
{
    fileKey();
    m_known.insert(key, secret);
    if (m_keychain && m_keychain->write(key, secret)) {
        files::remove(pathOf(key));
        return true;
    }
    return files::writeSealed(pathOf(key), secret, fileKey());
}

QByteArray Credentials::load(const QString& key) const
{
    // A file is always newer than the keychain's entry, which may be the very token that a logout erased.
    if (files::isFileExist(pathOf(key)) || !m_keychain)
        return files::readSealed(pathOf(key), fileKey()).value_or(QByteArray());
    return m_keychain->read(key).value_or(QByteArray());
}

const QByteArray& Credentials::fileKey() const
{
    if (!m_fileKey)
        m_fileKey = m_keyOfFiles();
    return *m_fileKey;
}

QString Credentials::pathOf(const QString& key) const
{
    return m_directory + u'/' + files::nameFor(key);
}

} // namespace quorvel
