/*
 * Keeps the server's switches as flags and combines them, when asked, with the platform, the
 * player's own flags and the client version. The player's record is held by reference, so a change
 * there alters the answers without another update.
 */
#include "core/SwitchMgr.h"

#include <QStringList>

namespace quorvel {

void SwitchMgr::update(const Json& switches)
{
    // With no object the flags keep their earlier values, unlike an object that leaves a key out.
    if (!switches.isSet())
        return;
    const auto isOn = [&](const char* name) { return switches[name].isNumber() && switches[name].integer() == 1; };
    m_thirdPay = isOn("other_charge");
    m_exchange = isOn("exchange");
    m_transCoin = isOn("transfer");
    m_activity = isOn("activity");
    m_tourist = isOn("visitor_login");
    m_variant = isOn("variety");
    m_hundreds = isOn("bairenchang");
    if (const QString version = switches["transfer_version"].text(); !version.isEmpty())
        m_transVersion = version;
}

bool SwitchMgr::isThirdPay() const
{
    return (m_platform == Platform::Android || m_platform == Platform::Windows) && mayPayOutsideStores();
}

bool SwitchMgr::isWebPay() const
{
    return m_platform == Platform::Ios && mayPayOutsideStores();
}

bool SwitchMgr::isExchange() const
{
    return m_exchange && passesVersionGate() && m_userInfo.exchange == 1;
}

// Only the parts that the server gives are compared, so "1.5" covers every 1.5.x.
bool SwitchMgr::passesVersionGate() const
{
    const QStringList highest = m_transVersion.split(u'.', Qt::SkipEmptyParts);
    const QStringList own = m_config.CLIENT_VERSION.split(u'.');
    for (qsizetype index = 0; index < highest.size(); ++index) {
        // With "1.5", client 1.6.0 gives 5 - 6 = -1 and is refused. A part the client lacks counts
        // as 0.
        if (const qint64 difference = qint64(highest[index].toInt()) - own.value(index).toInt())
            return difference > 0;
    }
    return true;
}

} // namespace quorvel
