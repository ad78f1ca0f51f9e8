#include "services/Waiting.h"

#include "core/Logger.h"

namespace quorvel {

struct Waiting::Pending : Lifetime {
    using Lifetime::Lifetime;

    Command replyOn;
    Callback onFailure;
    OverlayHold overlay;
};

Waiting::Waiting(Services& services, Owner owner) : m_services(services), m_lifetime(std::move(owner)) {}

Waiting::Waiting(Services& services, Dialog& dialog) : Waiting(services, Owner(dialog))
{
    dialog.openingEnded.listen(m_lifetime.owner(), [this] { settle(); });
}

Waiting::~Waiting()
{
    settle();
}

bool Waiting::askJson(Command cmd, const Query& query, On<Json> onReply, Asking asking)
{
    const Command replyOn = asking.replyOn.value_or(cmd);
    return start(Packet::enveloped(cmd, query), replyOn, std::move(asking), [onReply](const Json& reply) {
        onReply(reply);
        return true;
    });
}

bool Waiting::start(const Packet& packet, Command replyOn, Asking asking, Reader read)
{
    const bool toastRefusal = asking.whenRefused == WhenRefused::Toast;
    return startPacket(packet, replyOn, std::move(asking),
                       [this, read = std::move(read), toastRefusal](const Packet& reply) {
                           const auto json = reply.readJson();
                           if (!reply.isFailure() && json && read(*json))
                               return true;
                           const QString msg = json ? (*json)["msg"].text() : QString();
                           if (toastRefusal && !msg.isEmpty())
                               m_services.ui.showToast(msg);
                           return false;
                       });
}

bool Waiting::startPacket(const Packet& packet, Command replyOn, Asking asking, PacketReader read)
{
    if (!m_lifetime.owner().alive())
        return false;
    if (!m_services.socket.isConnected() || !m_services.userInfo.isConnect) {
        if (asking.whenDown == WhenDown::Toast)
            m_services.ui.showToast(m_services.texts("can_not_connect_to_the_net"));
        if (asking.onFailure)
            asking.onFailure();
        return false;
    }

    auto& pending = *m_pending.emplace_back(std::make_unique<Pending>(m_lifetime.owner()));
    pending.replyOn = replyOn;
    pending.onFailure = std::move(asking.onFailure);
    Pending* const token = &pending;
    if (asking.overlay)
        pending.overlay = m_services.ui.holdOverlay([this, token] { finish(token, {}); });
    m_services.hall.setCMD2Func(pending, replyOn, [this, token, read = std::move(read)](const Packet* reply) {
        // The shared time-out of the connection, for a command that another caller also waits on.
        if (!reply)
            return finish(token, token->onFailure);
        // The reply is read once the request is over, so that its handler may ask again.
        auto failure = token->onFailure;
        finish(token, {});
        if (!read(*reply) && failure)
            failure();
    });
    if (asking.timeOut)
        m_services.clock.after(pending, *asking.timeOut, [this, token] {
            m_services.log.w("no reply came on {" + token->replyOn.key() + "} in time");
            finish(token, token->onFailure);
        });
    m_services.socket.sendPacket(packet);
    return true;
}

void Waiting::finish(Pending* pending, Callback then)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [pending](const auto& entry) { return entry.get() == pending; });
    if (found == m_pending.end())
        return;
    // Its end takes its handler, its time-out and its share of the overlay with it.
    m_pending.erase(found);
    if (then && m_lifetime.owner().alive())
        then();
}

bool Waiting::busy(Command replyOn) const
{
    return std::ranges::any_of(m_pending, [replyOn](const auto& pending) { return pending->replyOn == replyOn; });
}

void Waiting::settle()
{
    m_pending.clear();
}

} // namespace quorvel
