// The choice of a new head picture: the camera, or the album with a square crop. The phone answers later, to the
// screen that opened this picker; the picker closes at once.
#pragma once

#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class UserInfoPhoto final : public Dialog {
public:
    explicit UserInfoPhoto(Services& services);

    void onShow() {}
    bool isKeptWhenClosed() const override { return false; }
};

} // namespace quorvel
