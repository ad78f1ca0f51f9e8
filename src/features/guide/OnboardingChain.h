// Leads a new player through the gift, the calendar and the newcomer tasks, one screen at a time and only in the lobby.
#pragma once

#include "routes/Guide.h"
#include "stage/View.h"

namespace quorvel {

struct Services;

class OnboardingChain final : public Onboarding, public Lifetime {
public:
    // Saved with the player, in this order.
    static constexpr std::array steps{"regist", "calendar", "train"};

    explicit OnboardingChain(Services& services);

    void configGuide() override;
    void continueGuide() override;
    bool isFinish() const override { return m_isFinish; }
    void reset()
    {
        m_isFinish = false;
        m_builtThisLogin = false;
    }

private:
    QStringList pending() const;
    void save(const QStringList& list) const;

    Services& m_services;
    bool m_isFinish = false;
    // The chain is made at most once a login, so that nothing of it, the gift above all, is offered twice.
    bool m_builtThisLogin = false;
};

} // namespace quorvel
