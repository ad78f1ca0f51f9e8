// The command registry, which hands each packet and each reply time-out to one handler, and the reconnect flow.
//
// A command has two kinds of handler. A request that waits for its reply (`await`) takes the first packet of its reply
// command that comes after it, in the order the requests were made: the one socket keeps the order, so the oldest
// request still waiting is the one answered. A reply that names what it answers (a player) goes to the request that
// asked for that name, whatever the order. A request that has ended before its reply (settled, cancelled, timed out)
// may keep its place (`keepPlace`) for a while: a late answer that comes meanwhile is never another request's, it goes
// to the listeners as if nobody waited. Once its place has gone, a silent server starves no request after it. When the
// connection closes or opens anew, no reply to the former one can come: its requests still waiting end as if timed
// out, and they and the places go. A listener (`setCMD2Func`, `listen`, ...) gets what no request waits for: pushed
// messages, late answers, and the replies of requests made without `await`.
#pragma once

#include "net/ConnectionNotices.h"
#include "net/SocketBase.h"
#include "wire/Commands.h"
#include "wire/Query.h"

#include <deque>

namespace quorvel {

class Logger;
struct UserInfo;

// The code of a successful {code, msg, data} reply.
inline constexpr int codeOk = 200;

inline bool isOk(const Json& reply)
{
    return reply["code"].intOr(0) == codeOk;
}

class DataProcessMgrBase : public Lifetime {
public:
    // Gets no packet when the reply has timed out.
    using Handler = std::function<void(const Packet*)>;
    // Whether a reply names what a request asked for: true, false for something else, nothing when it names nothing.
    using Answers = std::function<std::optional<bool>(const Packet&)>;
    template <class Reply>
    using On = std::function<void(const Reply&)>;

    DataProcessMgrBase(SocketBase& socket, UserInfo& userInfo, Logger& log, ConnectionNotices& notices);
    virtual ~DataProcessMgrBase() = default;

    // Ends the handlers that have ended already. Removes no handler whose owner is still there: the heartbeat and the
    // open screens outlast a table's exit.
    void removeAllCMD2Func();
    // The commands that have a handler now.
    std::vector<Command> registeredCommands() const;
    // The live handlers, listeners and waiting requests together.
    size_t liveHandlers() const;
    // The live listeners of one command, requests aside.
    size_t listenersOf(Command cmd) const;

    // When the connection is down, the player sees a toast.
    void send(RawSend key, Command cmd) { m_socketBase->sendPacket(key, Packet(cmd)); }
    void send(RawSend key, Command cmd, const WireMessage& message)
    {
        m_socketBase->sendPacket(key, Packet(cmd, message));
    }
    void sendBare(RawSend key, Command cmd, const Query& query)
    {
        m_socketBase->sendPacket(key, Packet::bare(cmd, query));
    }
    // An enveloped request. When the connection is down, nothing is sent and nothing is shown.
    void phpReq(RawSend key, Command cmd, const Query& query);

    // The connection's hooks.
    void setSocketBase(SocketBase& connection);
    void handlePacket(const Packet& packet) { dispatch(packet.cmd(), &packet); }
    void handlePacketCMD(Command cmd) { dispatch(cmd, nullptr); }
    virtual void onConnected();
    void onClosed();
    void onConnectFailure();
    void networkBad();
    void reConn();
    void reConnectFail();
    // A close that follows has been asked for (a sign-in that connects, a logout, a sign-in elsewhere) and is no lost
    // connection: nothing reconnects until the next connection has opened.
    void expectClose() { m_isLoginConnect = true; }
    bool isReconnecting() const { return m_isReconnecting; }

    // The connection has been opened and is there: the sign-in follows.
    Signal<> opened;

protected:
    // The reconnect that was running has found the connection, and signs in again.
    void endReconnect() { m_isReconnecting = false; }

    // Handlers are registered by the session's own services, by the request owner, and by the tables' adapters for
    // their game's messages; a screen listens through the services' `ServerLink`, which registers only decoded
    // listeners.
    friend class ServerLink;
    friend class SocketBase;
    friend class Waiting;
    friend class Orders;
    friend class TableAdapter;

    // Takes the command over from whoever holds it, until this registration ends: then the command goes back to the
    // latest earlier registration that is still live. Taking it from a live handler logs a warning. Each registration
    // stands until its owner ends or it is cancelled: what lasts the session is registered once, and what a screen
    // shows is owned by that screen.
    Registration setCMD2Func(Owner owner, Command cmd, Handler handler);
    // Waits for one packet of `cmd`, or the connection's time-out of it: the oldest request of a command that the
    // packet `answers` is answered first, before any listener. It ends with that call. A request that asks what an
    // ended one asked (the same `asked` body) takes over its place, since that late answer is its answer too.
    Registration await(Owner owner, Command cmd, Handler handler, Answers answers = {}, QByteArray asked = {});
    // A request that ended before its reply keeps its place in its command's queue, until `withdraw`, the late answer
    // or the connection's end: false when it had none left (it was answered).
    bool keepPlace(const Registration& request);
    // Takes a request, or the place it kept, out of its command's queue.
    void withdraw(const Registration& request);
    // Handlers that get what the packet holds, decoded: a message, or a record of a JSON reply. A record with
    // `static std::optional<Record> decodeReply(const Json& reply)` reads the whole {code, msg, data}; one with
    // `static std::optional<Record> decode(const Json& data)` the `data` of a code-200 reply. Refusals, failure
    // replies, bodies that do not decode and time-outs go to `otherwise`.
    template <class Reply>
    Registration listen(Owner owner, Command cmd, On<Reply> handler, Callback otherwise = {})
    {
        if constexpr (requires(const Json& reply) { Reply::decodeReply(reply); }) {
            return listenDecoded<Reply>(
                std::move(owner), cmd,
                [](const Packet& packet) { return Reply::decodeReply(packet.readJson().value_or(Json())); },
                std::move(handler), std::move(otherwise));
        } else if constexpr (requires(const Json& data) { Reply::decode(data); }) {
            return listenDecoded<Reply>(
                std::move(owner), cmd,
                [](const Packet& packet) -> std::optional<Reply> {
                    const Json reply = packet.readJson().value_or(Json());
                    return isOk(reply) ? Reply::decode(reply["data"]) : std::nullopt;
                },
                std::move(handler), std::move(otherwise));
        } else {
            return listenDecoded<Reply>(
                std::move(owner), cmd, [](const Packet& packet) { return packet.read<Reply>(); }, std::move(handler),
                std::move(otherwise));
        }
    }
    // For a command whose body is not read.
    Registration listenFor(Owner owner, Command cmd, Callback handler);

    // Gets the whole {code, msg, data}, for the session's own handlers, which read it field by field.
    Registration listenJson(Owner owner, Command cmd, On<Json> handler, Callback otherwise = {});

private:
    // The reconnect flow: a close that was asked for, and a reconnect that is running.
    bool m_isLoginConnect = false;
    bool m_isReconnecting = false;
    struct Entry : Registration::Entry {
        Handler handler;
        Answers answers;
        QByteArray asked;
        // Ended, it keeps its place for its late answer.
        bool keepsPlace = false;
    };
    using Queue = std::deque<std::shared_ptr<Entry>>;

    template <class Reply>
    Registration listenDecoded(Owner owner, Command cmd, auto decode, On<Reply> handler, Callback otherwise)
    {
        return setCMD2Func(std::move(owner), cmd, [=](const Packet* packet) {
            if (const auto reply = packet && !packet->isFailure() ? decode(*packet) : std::nullopt)
                handler(*reply);
            else if (otherwise)
                otherwise();
        });
    }

    void dispatch(Command cmd, const Packet* packet);
    // Hands a packet to the request that it answers, or to the place kept for it; false when there is none.
    bool answer(Command cmd, Queue& requests, const Packet& packet);
    // No reply to a connection that has gone can come: its live requests end as if timed out.
    void endRequestsOfFormerConnection();

    SocketBase* m_socketBase;
    UserInfo& m_userInfo;
    Logger& m_log;
    ConnectionNotices& m_notices;
    // Per command, the registrations in the order they were made; the last live one gets the packet.
    std::map<Command, std::vector<std::shared_ptr<Entry>>> m_subProcesser;
    // Per reply command, the requests in the order they were made; the first live one gets the packet.
    std::map<Command, Queue> m_waiting;
};

} // namespace quorvel
