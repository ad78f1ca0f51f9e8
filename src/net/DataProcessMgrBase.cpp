#include "net/DataProcessMgrBase.h"

#include "core/Logger.h"
#include "core/UserInfo.h"

namespace quorvel {

DataProcessMgrBase::DataProcessMgrBase(SocketBase& socket, UserInfo& userInfo, Logger& log, ConnectionNotices& notices)
    : m_socketBase(&socket), m_userInfo(userInfo), m_log(log), m_notices(notices)
{
    socket.sentWhileDown.listen(this, [this] { m_notices.showToast("can_not_connect_to_the_net"); });
}

Registration DataProcessMgrBase::setCMD2Func(Owner owner, Command cmd, Handler handler)
{
    auto& entries = m_subProcesser[cmd];
    std::erase_if(entries, [](const auto& entry) { return !entry->active(); });
    if (!entries.empty())
        m_log.w("{" + cmd.key() + "} is taken over from another owner's live handler");
    entries.push_back(std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(handler)}));
    return Registration(entries.back());
}

Registration DataProcessMgrBase::await(Owner owner, Command cmd, Handler handler, Answers answers, QByteArray asked)
{
    auto& queue = m_waiting[cmd];
    auto entry = std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(handler), std::move(answers), asked});
    const auto place = std::ranges::find_if(queue, [&asked](const auto& waiting) {
        return !waiting->active() && waiting->keepsPlace && !asked.isEmpty() && waiting->asked == asked;
    });
    if (place != queue.end())
        *place = entry;
    else
        queue.push_back(entry);
    return Registration(entry);
}

bool DataProcessMgrBase::keepPlace(const Registration& request)
{
    for (auto& [cmd, requests] : m_waiting) {
        const auto found =
            std::ranges::find_if(requests, [&request](const auto& entry) { return request.isOf(*entry); });
        if (found != requests.end()) {
            (*found)->keepsPlace = true;
            return true;
        }
    }
    return false;
}

void DataProcessMgrBase::withdraw(const Registration& request)
{
    for (auto& [cmd, requests] : m_waiting)
        std::erase_if(requests, [&request](const auto& entry) { return request.isOf(*entry); });
}

void DataProcessMgrBase::removeAllCMD2Func()
{
    for (auto queue = m_waiting.begin(); queue != m_waiting.end();) {
        std::erase_if(queue->second, [](const auto& entry) { return !entry->active(); });
        queue = queue->second.empty() ? m_waiting.erase(queue) : std::next(queue);
    }
    for (auto slot = m_subProcesser.begin(); slot != m_subProcesser.end();) {
        std::erase_if(slot->second, [](const auto& entry) { return !entry->active(); });
        slot = slot->second.empty() ? m_subProcesser.erase(slot) : std::next(slot);
    }
}

Registration DataProcessMgrBase::listenJson(Owner owner, Command cmd, On<Json> handler, Callback otherwise)
{
    return listenDecoded<Json>(
        std::move(owner), cmd, [](const Packet& packet) { return packet.readJson(); }, std::move(handler),
        std::move(otherwise));
}

Registration DataProcessMgrBase::listenFor(Owner owner, Command cmd, Callback handler)
{
    return setCMD2Func(std::move(owner), cmd, [handler = std::move(handler)](const Packet* packet) {
        if (packet)
            handler();
    });
}

void DataProcessMgrBase::phpReq(RawSend key, Command cmd, const Query& query)
{
    if (m_userInfo.isConnect)
        m_socketBase->sendPacket(key, Packet::enveloped(cmd, query));
}

void DataProcessMgrBase::dispatch(Command cmd, const Packet* packet)
{
    if (const auto queue = m_waiting.find(cmd); queue != m_waiting.end()) {
        auto& requests = queue->second;
        // A request that has ended without a place waits no more: the server may never answer it.
        std::erase_if(requests, [](const auto& entry) { return !entry->active() && !entry->keepsPlace; });
        if (packet && answer(cmd, requests, *packet))
            return;
        // The connection's time-out of the command ends the oldest live request. It stays in the queue, so that its
        // owner may keep its place as for any request that ended unanswered: the answer may still come, and is
        // nobody else's. A place that nobody keeps goes at the next dispatch.
        const auto live = std::ranges::find_if(requests, [](const auto& entry) { return entry->active(); });
        if (!packet && live != requests.end()) {
            const auto entry = *live;
            entry->cancelled = true;
            return entry->handler(nullptr);
        }
    }
    const auto slot = m_subProcesser.find(cmd);
    if (slot == m_subProcesser.end())
        return;
    const auto& entries = slot->second;
    const auto live = std::find_if(entries.rbegin(), entries.rend(), [](const auto& entry) { return entry->active(); });
    if (live == entries.rend())
        return;
    // Held, since the handler may replace or remove itself.
    const auto entry = *live;
    entry->handler(packet);
}

bool DataProcessMgrBase::answer(Command cmd, Queue& requests, const Packet& packet)
{
    // What names its request goes to it, or to its place; what names nothing, to the oldest request that asked
    // without a name (or its place), or to a live one that asked with one.
    const auto names = [&packet](const auto& entry) { return entry->answers ? entry->answers(packet) : std::nullopt; };
    auto taker = std::ranges::find_if(requests, [&](const auto& entry) { return names(entry) == true; });
    if (taker == requests.end())
        taker = std::ranges::find_if(
            requests, [&](const auto& entry) { return !entry->answers || (entry->active() && !names(entry)); });
    if (taker == requests.end())
        return false;
    // Out before it is called: one packet answers one request, and its handler may ask again.
    const auto entry = *taker;
    requests.erase(taker);
    if (!entry->active()) {
        // The late answer of a request that has ended: nobody else's, so the listeners get it.
        m_log.i("a late reply on {" + cmd.key() + "} came to the place of its request");
        return false;
    }
    entry->cancelled = true;
    entry->handler(&packet);
    return true;
}

void DataProcessMgrBase::endRequestsOfFormerConnection()
{
    // Taken out first: a handler may ask again, on the connection that comes.
    const auto former = std::exchange(m_waiting, {});
    for (const auto& [cmd, requests] : former) {
        for (const auto& entry : requests) {
            if (entry->active()) {
                entry->cancelled = true;
                entry->handler(nullptr);
            }
        }
    }
}

void DataProcessMgrBase::setSocketBase(SocketBase& connection)
{
    m_socketBase = &connection;
    endRequestsOfFormerConnection();
    // An open drops the former connection without an event, and takes over from a reconnect that was running.
    m_userInfo.isConnect = false;
    m_isReconnecting = false;
}

void DataProcessMgrBase::onConnected()
{
    endRequestsOfFormerConnection();
    m_isLoginConnect = false;
    if (m_notices.removeDialog())
        m_notices.showToast("on_connected");
    opened.notify();
}

Registration TableAdapter::takePackets(DataProcessMgrBase& hall, Owner owner, Command cmd,
                                       std::function<void(const Packet*)> handler)
{
    return hall.setCMD2Func(std::move(owner), cmd, std::move(handler));
}

void DataProcessMgrBase::onClosed()
{
    endRequestsOfFormerConnection();
    m_userInfo.isConnect = false;
    reConn();
}

void DataProcessMgrBase::onConnectFailure()
{
    m_log.d("DataProcessMgrBase:onConnectFailure");
}

void DataProcessMgrBase::networkBad()
{
    m_notices.showToast("the_net_is_unstable");
}

void DataProcessMgrBase::reConn()
{
    if (m_isLoginConnect || m_isReconnecting)
        return;
    m_notices.showDialog(ConnectionNotices::DialogKind::Reconnecting);
    m_isReconnecting = true;
    m_socketBase->retryConnet();
}

void DataProcessMgrBase::reConnectFail()
{
    if (m_userInfo.isConnect)
        return;
    m_isReconnecting = false;
    m_notices.showDialog(ConnectionNotices::DialogKind::ReconnectFailed);
}

std::vector<Command> DataProcessMgrBase::registeredCommands() const
{
    std::vector<Command> commands;
    for (const auto& [cmd, entries] : m_subProcesser) {
        if (std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return entry->active(); }))
            commands.push_back(cmd);
    }
    for (const auto& [cmd, requests] : m_waiting) {
        if (std::ranges::any_of(requests, [](const auto& entry) { return entry->active(); }) &&
            std::ranges::find(commands, cmd) == commands.end())
            commands.push_back(cmd);
    }
    return commands;
}

size_t DataProcessMgrBase::listenersOf(Command cmd) const
{
    const auto slot = m_subProcesser.find(cmd);
    if (slot == m_subProcesser.end())
        return 0;
    return size_t(std::ranges::count_if(slot->second, [](const auto& entry) { return entry->active(); }));
}

size_t DataProcessMgrBase::liveHandlers() const
{
    const auto live = [](const auto& entries) {
        return size_t(std::ranges::count_if(entries, [](const auto& entry) { return entry->active(); }));
    };
    size_t count = 0;
    for (const auto& [cmd, entries] : m_subProcesser)
        count += live(entries);
    for (const auto& [cmd, requests] : m_waiting)
        count += live(requests);
    return count;
}

} // namespace quorvel
