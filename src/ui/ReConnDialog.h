// The notice over the running scene while the hall connection is lost: still trying, or given up.
#pragma once

#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {

struct UiServices;

class ReConnDialog final : public Layer {
public:
    enum class Kind { Reconnecting, ReconnectFailed };
    // While it is still trying, `retry` runs every ten seconds; either button leads to the sign-in with `toLogin`.
    ReConnDialog(UiServices& services, Kind kind, Callback retry, Callback toLogin);

private:
    // Seconds between two retries.
    static constexpr int countdown = 10;

    void updateDes();
    void tick();
    void backToLogin();

    Label m_dots;
    Callback m_retry;
    Callback m_toLogin;
    int m_countTime = countdown;
};

} // namespace quorvel
