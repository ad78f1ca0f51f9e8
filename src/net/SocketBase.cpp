/*
 * Keeps one connection going and passes its events to the processor that the open sets. A request
 * sent with an awaited command starts a timer in m_callBackHandle: a packet of that command
 * cancels it, otherwise the processor is called for the command with no packet. A failed connect
 * leads straight to the next retry, while a lost connection goes to the processor, which decides
 * whether to ask for one. An open comes first, since retries need its address.
 */
#include "net/SocketBase.h"

#include "net/DataProcessMgrBase.h"
#include "wire/Commands.h"

namespace quorvel {

SocketBase::SocketBase(Clock& clock, TcpTraffic& traffic) : m_clock(clock), m_socketServer(clock, traffic)
{
    m_socketServer.connected().listen(this, [this] { onConnected(); });
    m_socketServer.connectFailed().listen(this, [this] { onConnectFailure(); });
    m_socketServer.delivered.listen(this, [this](const Packet& packet) { onPacket(packet); });
    m_socketServer.closed().listen(this, [this] {
        m_heartBeatHandle.cancel();
        m_processManager->onClosed();
    });
}

SocketBase& SocketBase::OpenAndsetProcesser(const QString& ip, quint16 port, DataProcessMgrBase& processManager)
{
    m_address = Address{ip, port};
    m_processManager = &processManager;
    // Ends the requests of the former connection, whose handlers may send again, so address and
    // processor are set before it.
    processManager.setSocketBase(*this);
    m_socketServer.connect(ip, port);
    return *this;
}

void SocketBase::sendPacket(RawSend, const Packet& packet)
{
    if (isConnected())
        m_socketServer.send(packet);
    else
        sentWhileDown.notify();
}

void SocketBase::sendPacketAndDelayCall(RawSend, const Packet& packet, std::optional<Command> awaited, Millis time)
{
    if (!isConnected())
        return;
    // A packet that is refused is waited for all the same, so that its sender hears that nothing came of it.
    m_socketServer.send(packet);
    if (!awaited)
        return;
    Timer& timer = m_callBackHandle[*awaited];
    timer.cancel();
    timer = m_clock.after(this, time, [this, cmd = *awaited] { m_processManager->handlePacketCMD(cmd); });
}

void SocketBase::testHeartBag()
{
    sendPacketAndDelayCall({}, Packet(CMD::HEART_MSG), CMD::HEART_MSG, heartbeatTimeOut);
}

void SocketBase::reConnect(bool sameNetwork)
{
    if (!m_address)
        return;
    // With a retry running, the same network only refills the count, as retryConnet then starts
    // nothing. With none running, a missing connection is retried; a live one is probed on the
    // same network and dropped on another.
    if (m_isReConnecting ? sameNetwork : !isConnected()) {
        m_connectTimes = 0;
        retryConnet();
    } else if (sameNetwork) {
        testHeartBag();
    } else {
        disconnect();
    }
}

void SocketBase::retryConnet()
{
    if (!m_address)
        return;
    // Counts connects started: 0, 1 and 2 each let one through, and 3 gives up. ExitSocket then
    // clears the address, so later calls do nothing until a new open.
    if (m_connectTimes > retry_max) {
        m_connectTimes = 0;
        m_processManager->reConnectFail();
        ExitSocket();
    } else if (!m_isReConnecting) {
        m_isReConnecting = true;
        ++m_connectTimes;
        m_socketServer.connect(m_address->ip, m_address->port);
    }
}

void SocketBase::ExitSocket()
{
    m_heartBeatHandle.cancel();
    m_socketServer.close();
    m_address.reset();
    m_isReConnecting = false;
    m_connectTimes = 0;
    m_lossHeart = 0;
    for (const auto& [cmd, timer] : std::exchange(m_callBackHandle, {}))
        timer.cancel();
}

void SocketBase::onConnected()
{
    m_isReConnecting = false;
    m_connectTimes = 0;
    m_lossHeart = 0;
    // A heartbeat of the former connection is never answered on this one, and its time-out would count as a miss here.
    if (const auto lost = m_callBackHandle.extract(CMD::HEART_MSG))
        lost.mapped().cancel();
    m_heartBeatHandle.cancel();
    m_heartBeatHandle = m_clock.every(this, heartbeatPeriod, [this] { testHeartBag(); });
    m_processManager->setCMD2Func(this, CMD::SERVER_HEART_MSG, [this](const Packet* reply) { receiveHeartBag(reply); });
    m_processManager->onConnected();
}

void SocketBase::onConnectFailure()
{
    m_isReConnecting = false;
    m_processManager->onConnectFailure();
    retryConnet();
}

void SocketBase::onPacket(const Packet& packet)
{
    // First, so that a handler that asks again keeps the time-out of its new request.
    const auto waiting = m_callBackHandle.extract(packet.cmd());
    if (waiting)
        waiting.mapped().cancel();
    // Put back afterwards, so that a packet handled inside another's handler does not change what
    // isAwaitedReply tells the outer one.
    const bool outer = std::exchange(m_awaitedReply, bool(waiting));
    m_processManager->handlePacket(packet);
    m_awaitedReply = outer;
}

void SocketBase::receiveHeartBag(const Packet* reply)
{
    // A reply takes back one miss, never below 0. From 0, the first miss warns the player and a
    // second in a row disconnects.
    if (reply)
        m_lossHeart = std::max(0, m_lossHeart - 1);
    else if (++m_lossHeart < missesThatClose)
        m_processManager->networkBad();
    else
        disconnect();
}

} // namespace quorvel
