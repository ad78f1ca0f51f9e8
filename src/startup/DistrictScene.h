// Makes sure that the player's district is known, then fetches the language packs for it.
#pragma once

#include "startup/DownloadScene.h"

namespace quorvel {

class DistrictScene final : public DownloadScene {
public:
    explicit DistrictScene(Services& services);

    void onEnter() override;

private:
    void checkUpdate(const Json& entry) override;
    void reStartApp() override;
    void goOn() override;
};

} // namespace quorvel
