// Tells a player that their account is banned, and offers the way to the feedback form.
#pragma once

#include "routes/Login.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class NoLoginLayer : public Dialog {
public:
    explicit NoLoginLayer(Services& services);

    void onShow(const BanData& data);

private:
    void openFeedback();

    Services& m_services;
};

} // namespace quorvel
