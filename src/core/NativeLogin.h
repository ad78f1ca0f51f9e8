// What signing in asks of the phone: its data, and the Facebook and LINE sign-ins.
#pragma once

#include "core/NativeCaller.h"

namespace quorvel {

struct Config;

class NativeLogin {
public:
    // Gets the access token, or nothing when the sign-in failed or was cancelled.
    using OnToken = std::function<void(const std::optional<QString>&)>;

    NativeLogin(NativeCaller native, Config& config) : m_native(native), m_config(config) {}

    // Asks for the phone data, which later fills `PhoneModel`, `AFID`, `ADID` and `RealPhone` of the configuration.
    void onLoginScene();
    // False, with no callback, where there is no such sign-in.
    bool socialLogin(Owner owner, int loginType, OnToken onToken) const;

private:
    void phoneInfo(const Json& phone);

    NativeCaller m_native;
    Config& m_config;
    Lifetime m_lifetime;
};

} // namespace quorvel
