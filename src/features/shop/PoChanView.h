// The bankruptcy relief: the free chips that the server grants, with its two counters, claimed once.
#pragma once

#include "routes/Shop.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

class PoChanView final : public Dialog {
public:
    // A grant that has not answered in this time frees the buttons again.
    static constexpr Millis grantPatience = 20s;
    static constexpr double descriptionWidth = 600;

    explicit PoChanView(Services& services);

    void onShow(const std::optional<PoChanData>& data);
    bool isKeptWhenClosed() const override { return false; }

private:
    void describe(const PoChanData& relief);
    void sure();
    void close();

    Services& m_services;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
