// The one connection to the hall server: heartbeat, reply time-outs, and a fixed number of retries.
#pragma once

#include "net/SocketService.h"

#include <map>

namespace quorvel {

class DataProcessMgrBase;
class DataProcessMgrHall;
class Functions;
class HallSignIn;
class Orders;
class TableEntry;
class TableAdapter;
class Waiting;

class ServicesKey;

class RawSend {
    RawSend() = default;

    friend class SocketBase;
    friend class DataProcessMgrBase;
    friend class DataProcessMgrHall;
    friend class Functions;
    friend class HallSignIn;
    friend class Orders;
    friend class SignIn;
    friend class TableEntry;
    friend class TableAdapter;
    friend class Waiting;
};

class GameSceneBase;
namespace zjh {
class DataProcessMgrZJH;
}
namespace dzpk {
class DataProcessMgrDZPK;
}
namespace hundreds {
class DataProcessMgrZJH;
}
// The tests' one way to write as a peer would; it is defined only among them.
struct TestSends;

// What a table and its game's adapter derive from, to write the game's own messages, and to read one whose empty
// body or time-out means something of its own. Only the tables named here may use it: deriving from it gives a new
// class nothing.
class TableAdapter {
    static RawSend sendRight() { return {}; }
    // The services' connection and hall processor themselves.
    static ServicesKey servicesKey();
    static Registration takePackets(DataProcessMgrBase& hall, Owner owner, Command cmd,
                                    std::function<void(const Packet*)> handler);

    friend class GameSceneBase;
    friend class zjh::DataProcessMgrZJH;
    friend class dzpk::DataProcessMgrDZPK;
    friend class hundreds::DataProcessMgrZJH;
    friend struct TestSends;
};

class SocketBase : public Lifetime {
public:
    static constexpr Millis heartbeatPeriod = 10s;
    static constexpr Millis heartbeatTimeOut = 6s;
    static constexpr Millis replyTimeOut = 20s;
    static constexpr int missesThatClose = 2;
    // The retry step gives up when more retries than this have been started.
    static constexpr int retry_max = 2;

    SocketBase(Clock& clock, TcpTraffic& traffic);

    // Drops the present connection without events. The processor hears of everything from now on.
    SocketBase& OpenAndsetProcesser(const QString& ip, quint16 port, DataProcessMgrBase& processManager);
    bool isConnected() const { return m_socketServer.isConnected(); }

    static PacketBuilder newPacket(Command cmd) { return PacketBuilder(cmd); }
    // When not connected, the packet is dropped and `sentWhileDown` tells of it.
    void sendPacket(RawSend, const Packet& packet);
    // When not connected, the packet is dropped in silence. Otherwise the handler of `awaited` is called with nothing
    // unless a packet of that command comes in time. A later request for the same command starts the wait again.
    void sendPacketAndDelayCall(RawSend, const Packet& packet, std::optional<Command> awaited = {},
                                Millis time = replyTimeOut);
    // For the moment before the process ends.
    void flush() { m_socketServer.flush(); }

    void testHeartBag();
    // After a change of the phone's network: true when it is there, and of the same type as before.
    void reConnect(bool sameNetwork);
    void retryConnet();
    // The closed event follows.
    void disconnect() { m_socketServer.disconnect(); }
    // The final close: no event and no time-out follows, and only a new open connects again.
    void ExitSocket();

    // Whether the packet whose handler runs now is the reply to a `sendPacketAndDelayCall` that awaited it. A reply
    // that changes who is signed in is taken only so: unasked, it is a server's mistake or a hostile one.
    bool isAwaitedReply() const { return m_awaitedReply; }

    std::optional<Traffic> traffic() const { return m_socketServer.traffic(); }
    // Each whole packet, after its handler has run.
    Signal<const Packet&>& delivered() { return m_socketServer.delivered; }

    Signal<> sentWhileDown;
    // After the connection has gone, whatever the reason.
    Signal<>& closed() { return m_socketServer.closed(); }

private:
    struct Address {
        QString ip;
        quint16 port;
    };

    void onConnected();
    void onConnectFailure();
    void onPacket(const Packet& packet);
    void receiveHeartBag(const Packet* reply);

    Clock& m_clock;
    SocketService m_socketServer;
    std::optional<Address> m_address;
    DataProcessMgrBase* m_processManager = nullptr;
    int m_connectTimes = 0;
    bool m_isReConnecting = false;
    int m_lossHeart = 0;
    bool m_awaitedReply = false;
    Timer m_heartBeatHandle;
    std::map<Command, Timer> m_callBackHandle;
};

using SocketHelper = SocketBase;

} // namespace quorvel
