// The feature switches of the server's start-up reply.
#pragma once

#include "core/Config.h"
#include "core/UserInfo.h"
#include "platform/Deployment.h"

namespace quorvel {

class SwitchMgr {
public:
    SwitchMgr(const Config& config, const UserInfo& userInfo, Platform platform)
        : m_config(config), m_userInfo(userInfo), m_platform(platform)
    {}

    // Takes the reply's `switch` object. A switch is on only when it is the number 1, so one left out is off.
    void update(const Json& switches);

    bool isThirdPay() const;
    bool isWebPay() const;
    bool isExchange() const;
    bool isTransCoin() const { return m_transCoin && m_userInfo.isGoldBusiness == 1; }
    bool isTransCoinMainSwitch() const { return m_transCoin; }
    bool isActivity() const { return m_activity; }
    bool isTourist() const { return m_tourist; }
    bool isVariant() const { return m_variant; }
    bool isHundrdes() const { return m_hundreds; }

private:
    bool mayPayOutsideStores() const { return m_thirdPay && m_userInfo.isThird == 1; }
    bool passesVersionGate() const;

    const Config& m_config;
    const UserInfo& m_userInfo;
    Platform m_platform;
    bool m_thirdPay = false;
    bool m_exchange = false;
    bool m_transCoin = false;
    bool m_activity = false;
    bool m_tourist = true;
    bool m_variant = true;
    bool m_hundreds = true;
    QString m_transVersion; // The highest client version that is offered prize exchange; empty for any.
};

} // namespace quorvel
