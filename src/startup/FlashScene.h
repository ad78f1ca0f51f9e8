// Puts the language's resources in force and prepares the animations that the next screens begin with.
#pragma once

#include "stage/View.h"

namespace quorvel {

struct Services;

class FlashScene final : public Scene {
public:
    explicit FlashScene(Services& services);

    void onEnter() override { loadingZy(); }

private:
    void loadingZy();
    void goLogin();

    Services& m_services;
    int m_resourceCount = 0;
};

} // namespace quorvel
