#include "platform/Settings.h"

#include "platform/Files.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>

namespace quorvel {

QByteArray Settings::value(const QString& key) const
{
    if (!m_known.contains(key))
        m_known.insert(key, files::read(pathOf(key), mostBytes).value_or(QByteArray()));
    return m_known.value(key);
}

void Settings::setValue(const QString& key, const QByteArray& value)
{
    // A write goes all the way to the disk, and many values are written again as they stand, at every start.
    if (this->value(key) == value && files::isFileExist(pathOf(key)))
        return;
    m_known.insert(key, value);
    files::write(pathOf(key), value);
}

void Settings::remove(const QString& key)
{
    m_known.remove(key);
    files::remove(pathOf(key));
}

QByteArray Settings::randomOnce(const QString& key)
{
    std::array<quint32, 4> random{};
    if (QByteArray::fromHex(value(key)).size() != sizeof random || value(key).size() != 2 * sizeof random) {
        QRandomGenerator::system()->generate(random.begin(), random.end());
        setValue(key, QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex());
    }
    return value(key);
}

QString Settings::pathOf(const QString& key) const
{
    return m_directory + u'/' + files::nameFor(key);
}

} // namespace quorvel
