/*
 * Gives the login scene's two outcome handlers to the hall processor, and only then opens the
 * socket with that processor.
 */
#include "services/SignIn.h"

#include "services/DataProcessMgrHall.h"

namespace quorvel {

void SignIn::connect(const QString& ip, quint16 port, Owner owner, DataProcessMgrBase::Handler succeeded,
                     DataProcessMgrBase::Handler refused)
{
    // Has to precede the two additions below, or it would clear them as well.
    m_hall.removeLoginCall();
    // The connection that is open, if any, closes: that is no lost connection.
    m_hall.expectClose();
    // Copies the owner, which the second registration still needs.
    m_hall.addLoginCall(owner, CMD::SERVER_LOGIN_SUCCESS, std::move(succeeded));
    m_hall.addLoginCall(std::move(owner), CMD::SERVER_LOGIN_FAILED, std::move(refused));
    m_socket.OpenAndsetProcesser(ip, port, m_hall);
}

void SignIn::sendLogin(int loginType, const QString& code, const std::optional<QString>& replacementId)
{
    m_hall.sendLogin(RawSend(), loginType, code, replacementId);
}

void SignIn::removeLoginCall()
{
    m_hall.removeLoginCall();
}

} // namespace quorvel
