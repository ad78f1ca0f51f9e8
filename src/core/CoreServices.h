// The services that need neither a screen nor the socket. The restart after an update builds them anew.
#pragma once

#include "core/Bridge.h"
#include "core/Config.h"
#include "core/ErrorCodeMgr.h"
#include "core/Events.h"
#include "core/Formats.h"
#include "core/GameDataUtil.h"
#include "core/HttpService.h"
#include "core/LanguageMgr.h"
#include "core/Logger.h"
#include "core/NativeLogin.h"
#include "core/NativePayments.h"
#include "core/PublicUtils.h"
#include "core/QuickTalk.h"
#include "core/ServerAddresses.h"
#include "core/SoundManager.h"
#include "core/SwitchMgr.h"
#include "core/UserInfo.h"
#include "platform/Device.h"

namespace quorvel {

struct CoreServices {
    explicit CoreServices(Device& device);
    ~CoreServices();
    Q_DISABLE_COPY_MOVE(CoreServices)

    // The picture addresses of the last start-up configuration.
    ServerAddresses addresses() const { return ServerAddresses::of(gameData); }

    Device& device;
    Clock& clock;
    const Platform platform;
    Config config;
    UserInfo userInfo;
    GameDataUtil gameData;
    Console console;
    Logger log;
    EventMgr events;
    PublicUtils publicUtils;
    SoundManager sound;
    SwitchMgr switches;
    HttpService http;
    LanguageMgr texts;
    ErrorCodeMgr errors;
    QuickTalk quickTalk;
    Formats formats;
    Bridge bridge;
    NativeLogin nativeLogin;
    NativePayments nativePayments;
};

} // namespace quorvel
