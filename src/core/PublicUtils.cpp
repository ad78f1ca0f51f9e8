#include "core/PublicUtils.h"

#include <QDateTime>

namespace quorvel {

int PublicUtils::getDevicePlatom() const
{
    return byPlatform(1, 2, 4);
}

int PublicUtils::getMChanID() const
{
    if (m_config.RegionChannel > 0)
        return m_config.RegionChannel;
    return m_config.language == Language::Thailand ? byPlatform(1001, 2001, 0) : byPlatform(1002, 2002, 0);
}

int PublicUtils::getAppID() const
{
    return byPlatform(m_config.APP_NAME.android, m_config.APP_NAME.ios, 0);
}

int PublicUtils::getLanguageID() const
{
    switch (m_config.language) {
    case Language::Thailand:
        return 2;
    case Language::Indonesia:
        return 3;
    case Language::English:
        return 4;
    case Language::None:
        break;
    }
    return 0;
}

void PublicUtils::setMyDistrict(const QString& district)
{
    m_config.MY_DISTRICT_CODE = getCodeByDistrict(district);
}

void PublicUtils::setLanguageByDistrict(const QString& district)
{
    m_config.language = district == "Thailand" ? Language::Thailand : Language::English;
}

QString PublicUtils::getTimeStamp(qint64 epochSeconds)
{
    constexpr qint64 endOfYear9999 = 253'402'300'799;
    return QDateTime::fromSecsSinceEpoch(std::clamp(epochSeconds, -endOfYear9999, endOfYear9999))
        .toString("yyyy-MM-dd HH:mm:ss");
}

// Windows passes for Android.
int PublicUtils::byPlatform(int android, int ios, int mac) const
{
    return m_platform == Platform::Ios ? ios : m_platform == Platform::Mac ? mac : android;
}

} // namespace quorvel
