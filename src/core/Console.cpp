/*
 * Builds each log line from columns that depend on the platform, appends it to the player's file
 * where the conditions allow, and then always sends it to Qt's log.
 */
#include "core/Console.h"

#include "base/Clock.h"
#include "core/Config.h"
#include "core/UserInfo.h"
#include "platform/Deployment.h"
#include "platform/Files.h"

#include <QDebug>

namespace quorvel {

void Console::print(const QString& line, const std::source_location& where)
{
    const Platform platform = m_deployment.platform;
    QStringList columns;
    if (platform == Platform::Windows || platform == Platform::Android)
        columns = {m_clock.wallTime().toString(Qt::TextDate), sourceNameOf(where) + QString::number(where.line())};
    columns.append(line);

    // Lines printed before sign-in, while the uid is 0, reach no file.
    if (platform == Platform::Windows && m_config.LOG_TO_FILE && m_userInfo.uid != 0) {
        const QString folder = m_deployment.writablePath("cache/log");
        // A failed attempt leaves the flag false, so the next line tries again; success is
        // remembered.
        m_folderMade = m_folderMade || files::mkdirPrivate(m_deployment.home, folder);
        if (m_folderMade)
            files::append(folder + u'/' + QString::number(m_userInfo.uid) + ".log",
                          ' ' + columns.join(u' ').toUtf8() + '\n');
    }
    qInfo().noquote() << columns.join(u'\t');
}

QString sourceNameOf(const std::source_location& where)
{
    // "src/core/Console.cpp" gives "Console.cpp"; an empty path gives "main".
    const QString name = QString::fromUtf8(where.file_name()).section(u'/', -1);
    return name.isEmpty() ? "main" : name;
}

} // namespace quorvel
