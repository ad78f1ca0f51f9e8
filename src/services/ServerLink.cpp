/*
 * Narrows a command's packets to awaited replies before telling the listener.
 */
#include "services/ServerLink.h"

namespace quorvel {

Registration ServerLink::listenForAwaited(Owner owner, Command cmd, Callback heard)
{
    return m_hall.setCMD2Func(std::move(owner), cmd,
                              [&socket = m_socket, heard = std::move(heard)](const Packet* reply) {
                                  // Null passes as the wait's end; a failure is dropped even when
                                  // awaited.
                                  if (!reply || (!reply->isFailure() && socket.isAwaitedReply()))
                                      heard();
                              });
}

} // namespace quorvel
