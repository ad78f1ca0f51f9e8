/*
 * Keeps the steps still to come in the saved game data and announces them to the lobby one per
 * call, striking each off at once. configGuide fills the list when it is due, and continueGuide
 * takes its first step.
 */
#include "features/guide/OnboardingChain.h"

#include "routes/Lobby.h"
#include "services/Services.h"

namespace quorvel {
namespace {

constexpr const char* savedKey = "GuideMsg";

} // namespace

OnboardingChain::OnboardingChain(Services& services) : m_services(services)
{
    services.loginEntered.listen(this, [this] { reset(); });
}

void OnboardingChain::configGuide()
{
    // A list that still has steps is continued, not built anew.
    if (pending().isEmpty() && m_services.userInfo.register_ && !m_isFinish && !m_builtThisLogin) {
        m_builtThisLogin = true;
        save({steps.begin(), steps.end()});
    }
    continueGuide();
}

void OnboardingChain::continueGuide()
{
    QStringList list = pending();
    if (list.isEmpty()) {
        // Set on the call after the last step: announcing train empties the list, and the next
        // call finds it so.
        m_isFinish = true;
        return;
    }
    // The lobby hears its steps while it runs.
    if (!m_services.isInLobby())
        return;
    const QString step = list.first();
    if (step == "regist")
        m_services.lobby.registGiftWanted.notify();
    else if (step == "calendar")
        m_services.lobby.calendarSignWanted.notify();
    else if (step == "train")
        m_services.lobby.noviceWanted.notify();
    else
        return;
    list.removeFirst();
    save(list);
}

QStringList OnboardingChain::pending() const
{
    QStringList list;
    for (const Json& step : m_services.gameData.getData(savedKey).items())
        list.append(step.text());
    return list;
}

void OnboardingChain::save(const QStringList& list) const
{
    m_services.gameData.setData(savedKey, Json(QJsonArray::fromStringList(list)));
}

} // namespace quorvel
